#include "playfield/effects/event_anim_behaviour.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/fsm_state.h"
#include "framework/fsm_system.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/object.h"
#include "platform/render/skeleton.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace {

using game::playfield::EventAnimBehaviour;
using platform::GameObject;

constexpr float kFrame = platform::headless::HeadlessBackend::kFrameSeconds;

class EventAnimBehaviourTest : public testing_support::EngineFixture {};

class CountingState : public game::framework::FSMState {
public:
    std::vector<float> eventTimes;
    void OnEventMidleAnimation() override { eventTimes.push_back(platform::Time::time()); }
};

class AnimatedSystem : public game::framework::FSMSystem {};

TEST_F(EventAnimBehaviourTest, TheAnimationEventComesAtItsTimeAndThenEveryClipLengthLater) {
    CountingState state;
    platform::SkeletonAnimation* view = nullptr;
    EventAnimBehaviour* behaviour = nullptr;
    {
        platform::BuildScope build;
        GameObject* root = GameObject::Create("Animated");
        root->AddComponent<AnimatedSystem>()->GotoState(state);
        GameObject* body = GameObject::Create("Body", root);
        view = body->AddComponent<platform::SkeletonAnimation>();
        view->skeletonData = std::make_shared<platform::SkeletonData>(
            std::set<std::string>{"lv1"}, std::map<std::string, float>{{"attack", 1.0f}, {"run", 0.5f}}, nullptr);
        behaviour = body->AddComponent<EventAnimBehaviour>();
        behaviour->skeletonAnimation = view;
        behaviour->timeAttack = 0.3f;
    }
    Step();
    // The state is entered in the first frame that plays the new animation.
    view->SetAnimation(0, "attack", true);
    Step();
    const float entered = platform::Time::time();
    StepSeconds(3.0f);
    ASSERT_EQ(state.eventTimes.size(), 3u);
    const float expected[] = {0.3f, 1.6f, 2.9f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(state.eventTimes[i] - entered, expected[i], 0.5f * kFrame);

    // Playing the same animation again is a new state: the count starts over.
    state.eventTimes.clear();
    view->SetAnimation(0, "attack", true);
    Step();
    const float reentered = platform::Time::time();
    StepSeconds(0.5f);
    ASSERT_EQ(state.eventTimes.size(), 1u);
    EXPECT_NEAR(state.eventTimes[0] - reentered, 0.3f, 0.5f * kFrame);
}

}  // namespace
