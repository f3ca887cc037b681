#include <gtest/gtest.h>

#include <memory>

#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/core/resources.h"
#include "platform/time/time.h"
#include "playfield/pools/effect_pool.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using game::playfield::EffectPool;
using game::playfield::EffectType;
using platform::GameObject;
using platform::Vector2;

constexpr const char* kKillEffectPath = "Effects/KillEffect";

// A pool of the play field with a plain kill-effect recipe registered at its path.
class EffectPoolTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        platform::Resources::Register(kKillEffectPath, [] {
            return std::make_shared<platform::ObjectTemplate>(
                kKillEffectPath, [](GameObject* parent) { return GameObject::Create("KillEffect", parent); });
        });
        platform::BuildScope build;
        pool = GameObject::Create("EffectPool")->AddComponent<EffectPool>();
    }

    GameObject* Take(Vector2 at = {}) { return pool->GetEffectPooling(EffectType::KillEffect, at); }

    EffectPool* pool = nullptr;
};

TEST_F(EffectPoolTest, ReusesIdleInstancesAndGrowsOnlyWhileAllAreInUse) {
    EXPECT_EQ(EffectPool::instance, pool);
    GameObject* first = Take({1, 2});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->parent(), &pool->gameObject());
    EXPECT_EQ(first->transform().position(), platform::Vector3(1, 2, 0));
    EXPECT_EQ(pool->CountOf(EffectType::KillEffect), 1u);

    GameObject* second = Take();
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->CountOf(EffectType::KillEffect), 2u);

    // Given back with no delay: still out in this frame, idle at the next, then the first candidate.
    pool->ReturnPool(*first, 0);
    EXPECT_TRUE(first->activeSelf());
    Step();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(Take({3, 4}), first);
    EXPECT_EQ(first->transform().position(), platform::Vector3(3, 4, 0));
    EXPECT_EQ(pool->CountOf(EffectType::KillEffect), 2u);

    // Deactivated by other means, it is idle all the same.
    second->SetActive(false);
    EXPECT_EQ(Take(), second);
}

TEST_F(EffectPoolTest, ReturnsWaitTheirDelayOnScaledTime) {
    GameObject* effect = Take();
    pool->ReturnPool(*effect, 1.0f);
    StepSeconds(0.9f);
    EXPECT_TRUE(effect->activeSelf());

    platform::Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_TRUE(effect->activeSelf()) << "a paused game holds returns";
    EXPECT_EQ(pool->PendingReturnCount(), 1u);

    platform::Time::SetTimeScale(1);
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(pool->PendingReturnCount(), 0u);
}

TEST_F(EffectPoolTest, ObjectsTakenAwayOrDestroyedAreHandledQuietly) {
    // Taken under another parent and given back: a child of the pool again.
    GameObject* holder = GameObject::Create("Holder");
    GameObject* effect = pool->GetEffectPooling(EffectType::KillEffect, {}, holder);
    EXPECT_EQ(effect->parent(), holder);
    pool->ReturnPool(*effect, 0);
    Step();
    EXPECT_EQ(effect->parent(), &pool->gameObject());

    // A pending return whose object was destroyed meanwhile does nothing.
    GameObject* doomed = Take();
    pool->ReturnPool(*doomed, 0.5f);
    GameObject::Destroy(doomed);
    StepSeconds(1);
    EXPECT_EQ(pool->PendingReturnCount(), 0u);
}

TEST_F(EffectPoolTest, ManyKillsGrowTheListAndNothingIsDestroyed) {
    std::vector<GameObject*> out;
    for (int i = 0; i < 10; ++i) {
        out.push_back(Take());
        pool->ReturnPool(*out.back(), 1.0f);
        Step(6);  // ten kills within one second
    }
    EXPECT_GE(pool->CountOf(EffectType::KillEffect), 10u);
    StepSeconds(2);
    for (GameObject* effect : out) EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(pool->gameObject().childCount(), pool->CountOf(EffectType::KillEffect));
}

TEST_F(EffectPoolTest, AMissingTemplateYieldsNoneAndOneError) {
    platform::Resources::ClearRegistrations();
    {
        platform::BuildScope build;
        pool = GameObject::Create("Second scene's pool")->AddComponent<EffectPool>();
    }
    testing_support::LogCapture log;
    EXPECT_EQ(Take(), nullptr);
    EXPECT_EQ(Take(), nullptr);
    EXPECT_EQ(log.AtLeast(spdlog::level::err).size(), 1u);
}

}  // namespace
