#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/fsm_state.h"
#include "framework/fsm_system.h"
#include "platform/core/object.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "playfield/effects/effect_rotation.h"
#include "playfield/effects/event_anim_behaviour.h"
#include "playfield/effects/sprite_frames.h"
#include "support/engine_fixture.h"

namespace {

using game::playfield::EffectRotation;
using game::playfield::EventAnimBehaviour;
using game::playfield::SpriteFrames;
using platform::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

class EffectsTest : public testing_support::EngineFixture {};

class CountingState : public game::framework::FSMState {
public:
    std::vector<float> eventTimes;
    void OnEventMidleAnimation() override { eventTimes.push_back(platform::Time::time()); }
};

class AnimatedSystem : public game::framework::FSMSystem {};

TEST_F(EffectsTest, TheAnimationEventComesAtItsTimeAndThenEveryClipLengthLater) {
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
        // The behaviour is given the view but no system: the state machine stands on the parent
        // object, and its state still gets the events.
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
    // Each round waits out the clip and then the event time again, so the gap is 1.0 + 0.3 = 1.3
    // s: 0.3, 1.6, 2.9. The next would come at 4.2, after the three seconds.
    const float expected[] = {0.3f, 1.6f, 2.9f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(state.eventTimes[i] - entered, expected[i], 0.5f * kFrame);

    // Playing the same animation again is a new state: the count starts over.
    state.eventTimes.clear();
    view->SetAnimation(0, "attack", true);
    Step();
    const float reentered = platform::Time::time();
    // Half a second holds the restarted event at 0.3 s, while the old count would have given its
    // next one only about 1.2 s from here.
    StepSeconds(0.5f);
    ASSERT_EQ(state.eventTimes.size(), 1u);
    EXPECT_NEAR(state.eventTimes[0] - reentered, 0.3f, 0.5f * kFrame);
}

TEST_F(EffectsTest, ASpinRunsOnlyWhileEnabledAndRestartsFromWhereItStands) {
    EffectRotation* spin = nullptr;
    {
        platform::BuildScope build;
        GameObject* object = GameObject::Create("Rays");
        object->transform().SetRotation(-90);  // brought into [0, 360): 270
        spin = object->AddComponent<EffectRotation>();
    }
    Step();
    EXPECT_TRUE(spin->IsSpinning());
    StepSeconds(1.0f);
    // Halfway through the turn from 270 to 360.
    EXPECT_NEAR(spin->transform().rotation(), 315, 1.5f);

    spin->gameObject().SetActive(false);
    EXPECT_FALSE(spin->IsSpinning());
    // A spin covers the arc left to 360 in two seconds. Stopped near 315, the new one moves about
    // 45 / 120 = 0.375 degrees in its first frame; a spin still at the old speed would move 0.75.
    const float stopped = spin->transform().rotation();
    spin->gameObject().SetActive(true);
    Step();
    // One spin, started afresh from the angle it stopped at.
    EXPECT_NEAR(spin->transform().rotation(), stopped + (360 - stopped) * kFrame / 2, 0.1f);

    platform::Time::SetTimeScale(0);
    const float paused = spin->transform().rotation();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(spin->transform().rotation(), paused);
}

TEST_F(EffectsTest, AFlipBookShowsItsFramesInOrderAndHoldsTheLast) {
    std::vector<std::shared_ptr<platform::Sprite>> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(std::make_shared<platform::Sprite>(std::make_shared<platform::Image>(4, 4)));
    SpriteFrames* flipBook = nullptr;
    {
        platform::BuildScope build;
        GameObject* object = GameObject::Create("Burst");
        auto* renderer = object->AddComponent<platform::SpriteRenderer>();
        flipBook = object->AddComponent<SpriteFrames>();
        flipBook->spriteRenderer = renderer;
        flipBook->frames = frames;
        // Five frames in 0.5 s last 0.1 s each, so 0.25 s falls in the third one, and after 1.25 s
        // the last is still held.
        flipBook->seconds = 0.5f;
    }
    auto shown = [&] { return flipBook->spriteRenderer->sprite; };
    EXPECT_EQ(shown(), frames[0]);
    StepSeconds(0.25f);
    EXPECT_EQ(shown(), frames[2]);
    StepSeconds(1.0f);
    EXPECT_EQ(shown(), frames[4]);

    // Taken from its pool again, it starts over.
    flipBook->gameObject().SetActive(false);
    // No step runs between switching on and the check, so the first sprite must be back at once.
    flipBook->gameObject().SetActive(true);
    EXPECT_EQ(shown(), frames[0]);
}

}  // namespace
