// The popups' base: showing and hiding with the creature's drag, the pause held while pausing
// popups overlap, the delayed no-thanks button on real time, the effect rotation and late callbacks.
#include "ui/base/popup_base.h"

#include <vector>

#include "framework/game_manager.h"
#include "support/log_capture.h"
#include "support/main_thread_contract.h"
#include "platform/core/world.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_image.h"
#include "ui/screen_fixture.h"

namespace ui_screens_test {
namespace {

using game::framework::GameManager;
using game::framework::GameState;
using game::ui::PopupBase;
using platform::Time;

class PopupBaseTest : public ScreenFixture {
protected:
    PopupBaseTest() {
        PopupBase::SetPlayerMovementSwitch([this](bool canMove) { drags.push_back(canMove); });
    }
    std::vector<bool> drags;
};

TEST_F(PopupBaseTest, ShowFreezesTheDragAndHideGivesItBackLeavingTheStateAtNone) {
    TestPopup* popup = MakePopup("Lose", false);
    popup->Show();
    EXPECT_TRUE(popup->IsShown());
    GameManager::Instance()->state = GameState::Lose;
    popup->Hide();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(popup->content()->activeSelf());
    EXPECT_EQ(GameManager::Instance()->state, GameState::None);
    EXPECT_EQ(drags, (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "a popup that does not pause leaves the time scale";

    // Without a player (the home screen) the drag step is skipped and the rest still happens.
    PopupBase::SetPlayerMovementSwitch(nullptr);
    popup->Show();
    EXPECT_TRUE(popup->IsShown());
    popup->Hide();
    EXPECT_EQ(drags.size(), 2u);
}

TEST_F(PopupBaseTest, TheGameResumesOnlyWhenTheLastPausingPopupLeaves) {
    TestPopup* settings = MakePopup("Settings", true);
    TestPopup* levelUp = MakePopup("LevelUp", true);
    TestPopup* result = MakePopup("Result", false);

    settings->Show();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    levelUp->Show();
    levelUp->Show();  // shown again while open: still one holder
    EXPECT_EQ(PopupBase::pauseHolderCount(), 2);
    settings->Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the level-up is still open";
    settings->Hide();  // a second hide does not let go of the level-up's pause
    result->Show();
    result->Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "neither does a popup that never paused";
    EXPECT_EQ(PopupBase::pauseHolderCount(), 1);
    levelUp->Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(PopupBase::pauseHolderCount(), 0);
}

TEST_F(PopupBaseTest, APopupOpenedOnTheWayOutOfAnotherKeepsTheGamePausedWithoutAFrameOfPlay) {
    TestPopup* lose = MakePopup("Lose", true);
    TestPopup* result = MakePopup("Result", true);
    lose->Show();
    Step();
    const float playedBefore = Time::time();
    lose->Hide();
    result->Show();
    Step(5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(Time::time(), playedBefore) << "no scaled time passed between the two";
    result->Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(PopupBaseTest, APausingPopupLeavingWithItsSceneLetsGoOfThePause) {
    TestPopup* levelUp = MakePopup("LevelUp", true);
    TestPopup* lose = MakePopup("Lose", true);
    levelUp->Show();
    lose->Show();
    platform::GameObject::Destroy(&levelUp->gameObject());
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    lose->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(PopupBase::pauseHolderCount(), 0);
}

TEST_F(PopupBaseTest, APausingPopupStillShownWhenTheApplicationQuitsLeavesWithoutAWarning) {
    TestPopup* levelUp = MakePopup("LevelUp", true);
    levelUp->Show();
    const testing_support::LogCapture log;
    platform::World::SendApplicationQuit();
    platform::GameObject::Destroy(&levelUp->gameObject());
    Step();
    EXPECT_EQ(PopupBase::pauseHolderCount(), 0);
    EXPECT_TRUE(log.AtLeast(spdlog::level::warn).empty()) << log.AtLeast(spdlog::level::warn).front();
}

// Whatever order the scene built them in, the popup opened last is the one drawn on top and hit,
// and closing the rest at once lets go of every pause.
TEST_F(PopupBaseTest, APopupOpenedWhileAnotherIsUpOpensAboveIt) {
    TestPopup* lose = MakePopup("Lose", true);
    TestPopup* settings = MakePopup("Settings", true);  // built later: beneath nothing yet
    for (TestPopup* popup : {lose, settings}) popup->content()->AddComponent<platform::ui::UIImage>();
    Step();
    const auto onTop = [this](TestPopup* popup) {
        const platform::ui::Graphic* hit =
            platform::ui::EventSystem::RaycastAll(canvas->CanvasToScreenPoint({0, 0}));
        return hit && &hit->gameObject() == popup->content();
    };
    settings->Show();
    lose->Show();
    EXPECT_TRUE(onTop(lose));
    EXPECT_EQ(PopupBase::TopShown(), lose);
    lose->Hide();
    EXPECT_TRUE(onTop(settings));
    lose->Show();
    PopupBase::HideEveryShown();
    EXPECT_FALSE(lose->IsShown());
    EXPECT_FALSE(settings->IsShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(PopupBaseTest, TheNoThanksButtonAppearsAfterTwoSecondsOfRealTimeWhilePaused) {
    TestPopup* popup = MakePopup("LevelUp", true);
    popup->Show();
    popup->DelayToShowNoThanksButton();
    ASSERT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(popup->close()->gameObject().activeSelf());
    StepSeconds(1.9f);
    EXPECT_FALSE(popup->close()->gameObject().activeSelf());
    StepSeconds(0.15f);
    EXPECT_TRUE(popup->close()->gameObject().activeSelf());
}

TEST_F(PopupBaseTest, AReopenedPopupNeverShowsTheNoThanksButtonEarly) {
    TestPopup* popup = MakePopup("Lose", true);
    popup->Show();
    popup->DelayToShowNoThanksButton();
    StepSeconds(1.5f);
    popup->Hide();
    popup->Show();
    popup->DelayToShowNoThanksButton();
    StepSeconds(1.5f);  // 3 s after the first opening, 1.5 s after this one
    EXPECT_FALSE(popup->close()->gameObject().activeSelf());
    StepSeconds(0.55f);
    EXPECT_TRUE(popup->close()->gameObject().activeSelf());
}

TEST_F(PopupBaseTest, TheEffectTurnsAFullTurnInTwoRealSecondsAndRestartsRatherThanStacking) {
    TestPopup* popup = MakePopup("Start", true);
    popup->Show();
    platform::GameObject& effect = Rect("Start/Content/Shine", popup->content())->gameObject();
    popup->EffectRotation(effect);
    StepSeconds(0.5f);
    EXPECT_NEAR(effect.transform().rotation(), 90, 3);
    StepSeconds(1.0f);
    EXPECT_NEAR(effect.transform().rotation(), 270, 3);
    StepSeconds(1.0f);
    EXPECT_NEAR(effect.transform().rotation(), 90, 3) << "it loops";

    popup->EffectRotation(effect);  // as the next Show does
    EXPECT_EQ(platform::TweenManager::ActiveCount(), 1) << "one turn, not one per opening";
}

TEST_F(PopupBaseTest, ALateCallbackRunsOnlyInTheOpeningThatMadeIt) {
    TestPopup* popup = MakePopup("Lose", true);
    int rewards = 0;
    popup->Show();
    popup->WhileShown([&] { ++rewards; })();
    EXPECT_EQ(rewards, 1);

    auto late = popup->WhileShown([&] { ++rewards; });
    popup->Hide();
    late();
    popup->Show();
    late();  // shown again, but by a later opening
    auto afterDestroy = popup->WhileShown([&] { ++rewards; });
    platform::GameObject::Destroy(&popup->gameObject());
    Step();
    afterDestroy();
    EXPECT_EQ(rewards, 1);
}

TEST_F(PopupBaseTest, EveryOperationAndLateCallbackIsCaughtOffTheMainThread) {
    TestPopup* popup = MakePopup("Lose", true);
    platform::GameObject* effect = popup->content();
    popup->Show();
    const std::function<void()> late = popup->WhileShown([] {});
    testing_support::ExpectCaughtOffMainThread({
        {"SetPlayerMovementSwitch", [] { PopupBase::SetPlayerMovementSwitch(nullptr); }},
        {"pauseHolderCount", [] { (void)PopupBase::pauseHolderCount(); }},
        {"TopShown", [] { (void)PopupBase::TopShown(); }},
        {"Show", [popup] { popup->Show(); }},
        {"Hide", [popup] { popup->Hide(); }},
        {"IsShown", [popup] { (void)popup->IsShown(); }},
        {"PressCloseButton", [popup] { (void)popup->PressCloseButton(); }},
        {"DelayToShowNoThanksButton", [popup] { popup->DelayToShowNoThanksButton(); }},
        {"EffectRotation", [popup, effect] { popup->EffectRotation(*effect); }},
        {"WhileShown", [popup] { (void)popup->WhileShown([] {}); }},
        {"WhileShown's callback", [late] { late(); }},
        {"SetParts", [popup, effect] { popup->SetParts(*effect, nullptr, nullptr); }},
        {"ResetForTests", [] { PopupBase::ResetForTests(); }},
    });
}

}  // namespace
}  // namespace ui_screens_test
