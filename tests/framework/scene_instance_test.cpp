#include "framework/scene_instance.h"

#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using platform::GameObject;

struct Unique : platform::Component {
    static inline game::framework::SceneInstance<Unique> instance;
};

using SceneInstanceTest = testing_support::EngineFixture;

Unique* Make(const char* name) { return GameObject::Create(name)->AddComponent<Unique>(); }

TEST_F(SceneInstanceTest, PublishingReplacesAndWithdrawingClearsOnlyForTheHolder) {
    Unique* first = Make("first");
    Unique* second = Make("second");
    Unique::instance.Publish(*first);
    Unique::instance.Publish(*second);
    EXPECT_EQ(Unique::instance, second);
    // The slot already refers to second, so withdrawing first must leave it alone.
    Unique::instance.Withdraw(*first);
    EXPECT_EQ(Unique::instance, second);
    Unique::instance.Withdraw(*second);
    EXPECT_FALSE(Unique::instance);
}

TEST_F(SceneInstanceTest, TheFirstClaimWinsAndTheLoserIsDestroyed) {
    Unique* first = Make("first");
    Unique* second = Make("second");
    EXPECT_TRUE(Unique::instance.ClaimOrDestroy(*first));
    EXPECT_TRUE(Unique::instance.Claim(*first));  // claiming again keeps it
    EXPECT_FALSE(Unique::instance.ClaimOrDestroy(*second));
    // Taken before Step() and read after it, when the raw pointer second can no longer be relied
    // on.
    const auto loser = second->RefAs<Unique>();
    Step();
    EXPECT_FALSE(loser);
    EXPECT_EQ(Unique::instance, first);
}

TEST_F(SceneInstanceTest, ADestroyedHolderReadsAsNoneAndFreesTheSlot) {
    Unique* first = Make("first");
    ASSERT_TRUE(Unique::instance.Claim(*first));
    GameObject::Destroy(&first->gameObject());
    // The slot is read after this step, without any Withdraw, and must then be free for next to
    // claim.
    Step();
    EXPECT_FALSE(Unique::instance);
    EXPECT_EQ(Unique::instance.Get(), nullptr);
    Unique* next = Make("next");
    EXPECT_TRUE(Unique::instance.Claim(*next));
    EXPECT_EQ(Unique::instance, next);
}

TEST_F(SceneInstanceTest, EveryOperationIsCaughtOffTheMainThread) {
    Unique* held = Make("held");
    Unique::instance.Publish(*held);
    testing_support::ExpectCaughtOffMainThread({
        {"Get", [] { (void)Unique::instance.Get(); }},
        {"operator->", [] { (void)Unique::instance.operator->(); }},
        {"operator bool", [] { (void)static_cast<bool>(Unique::instance); }},
        {"operator==", [held] { (void)(Unique::instance == held); }},
        {"Publish", [held] { Unique::instance.Publish(*held); }},
        {"Claim", [held] { (void)Unique::instance.Claim(*held); }},
        {"ClaimOrDestroy", [held] { (void)Unique::instance.ClaimOrDestroy(*held); }},
        {"Withdraw", [held] { Unique::instance.Withdraw(*held); }},
    });
}

}  // namespace
