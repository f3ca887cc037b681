// The lose popup: opened by a death on real time with the game paused, the creature's death on its
// portrait and the delayed "no thanks"; the continue at every death; declining into the result
// popup without a frame of play; a continue that arrives too late, or with no advertisement ready.
#include "ui/popups/lose_popup.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/input/input.h"
#include "platform/ui/skeleton_graphic.h"
#include "rules/game_constant.h"
#include "run_end_fixture.h"
#include "ui/base/escape_key_router.h"

namespace ui_popups_test {
namespace {

using content::scenes::kLoseContinueButton;
using content::scenes::kLoseNoThanksButton;
using game::framework::GameState;
using platform::Time;

class LosePopupTest : public RunEndFixture {
protected:
    LosePopupTest() {
        EXPECT_TRUE(
            StepUntil([] { return game::services::AdMediationManager::Instance()->IsRewardLoaded(); }));
    }
    // Taps continue and lets the advertisement's reward reach the game.
    void Continue() {
        Tap(*lose, kLoseContinueButton);
        Deliver();
    }
};

TEST_F(LosePopupTest, ADeathOpensItPausedWithTheDeathOnThePortraitAndNoThanksAfterTwoSecondsOfRealTime) {
    player->level = 31;  // the looks repeat every 30 levels: the second look, its death
    player->PlayerDie();
    StepSeconds(game::playfield::Player::kLosePopupDelaySeconds - 0.1f);
    EXPECT_FALSE(lose->IsShown());
    StepSeconds(0.15f);
    ASSERT_TRUE(lose->IsShown());
    EXPECT_EQ(State(), GameState::Lose);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(player->control.isCanMove);

    const platform::ui::SkeletonGraphic& portrait = *lose->avatarCharacter;
    EXPECT_EQ(portrait.skin(), "lv2");
    EXPECT_EQ(portrait.CurrentAnimation(0), game::rules::GameConstant::GetSkinName(31, "die"));
    EXPECT_FALSE(portrait.GetCurrent(0)->loop) << "the death plays once";

    EXPECT_FALSE(Visible(*lose, kLoseNoThanksButton));
    StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds - 0.2f);
    EXPECT_FALSE(Visible(*lose, kLoseNoThanksButton));
    StepSeconds(0.3f);
    EXPECT_TRUE(Visible(*lose, kLoseNoThanksButton)) << "real time runs on while the game is paused";
}

TEST_F(LosePopupTest, EveryDeathOfARunCanBeContinuedAndTheRunGoesOnWithoutAResult) {
    player->level = 4;
    for (int death = 1; death <= 3; ++death) {
        SCOPED_TRACE(death);
        Die();
        ASSERT_TRUE(lose->IsShown());
        Continue();
        EXPECT_FALSE(lose->IsShown());
        EXPECT_FALSE(player->IsDead());
        EXPECT_TRUE(player->control.isCanMove);
        EXPECT_TRUE(player->IsShieldOn()) << "the revival's shield";
        EXPECT_EQ(player->Level(), 4);
        EXPECT_EQ(State(), GameState::None);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(result->IsShown());
        StepSeconds(6);  // the shield runs out before the next death
    }
    EXPECT_TRUE(payments.empty());
}

TEST_F(LosePopupTest, AContinueUnderAnotherPausingPopupLeavesTheGamePausedUntilThatOneLeaves) {
    platform::GameObject* other;
    {
        platform::BuildScope build;
        other = platform::GameObject::Create("LevelUp");
    }
    class PausingPopup : public game::ui::PopupBase {
    public:
        PausingPopup() { pausesGame = true; }
    };
    auto* levelUp = other->AddComponent<PausingPopup>();
    Step();
    levelUp->Show();
    Die();
    Continue();
    EXPECT_FALSE(player->IsDead());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0) << "the level-up is still open";
    levelUp->Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// Declining by the no-thanks button (false) or by "Popup.HideLosePopup" (true).
class LoseDeclineTest : public LosePopupTest, public testing::WithParamInterface<bool> {};

TEST_P(LoseDeclineTest, DecliningOpensTheResultWithTheGameStillPaused) {
    Die();
    const float playedBefore = Time::time();
    if (GetParam())
        MessageSystem::TriggerEvent(MessageKey::Popup::HideLosePopup);
    else
        Decline();
    EXPECT_FALSE(lose->IsShown());
    EXPECT_TRUE(result->IsShown());
    EXPECT_EQ(State(), GameState::Coin);
    Step(3);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(Time::time(), playedBefore) << "no frame of play between the two popups";
    EXPECT_TRUE(player->IsDead());
}

INSTANTIATE_TEST_SUITE_P(ByButtonOrEvent, LoseDeclineTest, testing::Bool());

TEST_F(LosePopupTest, AContinueThatArrivesAfterTheDeclineNeverRevivesTheCreatureUnderTheResult) {
    Die();
    ads->mode = FakeAds::Mode::CloseEarly;  // the reward is held back, to come after the decline
    Tap(*lose, kLoseContinueButton);
    Deliver();
    ASSERT_TRUE(control->hasPendingReward()) << "the video closed before its reward";
    MessageSystem::TriggerEvent(MessageKey::Popup::HideLosePopup);
    ads->ReportRewarded();
    Deliver();
    EXPECT_TRUE(player->IsDead());
    EXPECT_TRUE(result->IsShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);

    // A decline while the popup is closed opens nothing more.
    MessageSystem::TriggerEvent(MessageKey::Popup::HideLosePopup);
    EXPECT_TRUE(result->IsShown());
    EXPECT_EQ(State(), GameState::Coin);
}

// The run's end by the keyboard alone: Enter, Space or Escape each decline the lose popup and then
// the result, every time only once that popup shows its "no thanks", and never start a video.
class RunEndKeysTest : public LosePopupTest, public testing::WithParamInterface<platform::Key> {
protected:
    RunEndKeysTest() {
        platform::BuildScope build;
        platform::GameObject::Create("Keys")->AddComponent<game::ui::EscapeKeyRouter>();
    }
    void Press() {
        backend().QueueKeyPress(GetParam());
        Step();
    }
};

TEST_P(RunEndKeysTest, TheKeyDeclinesEachPopupOnceItsNoThanksShows) {
    Die();
    for (game::ui::PopupBase* popup : std::initializer_list<game::ui::PopupBase*>{lose, result}) {
        SCOPED_TRACE(popup->gameObject().name());
        ASSERT_TRUE(popup->IsShown());
        Press();
        EXPECT_TRUE(popup->IsShown()) << "its no thanks is still waiting out its delay";
        StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds + 0.05f);
        Press();
        EXPECT_FALSE(popup->IsShown());
    }
    StepSeconds(3);
    EXPECT_EQ(ads->showCalls, 0);
    EXPECT_TRUE(player->IsDead());
    EXPECT_EQ(payments.size(), 1u) << "the result's own reward, no bonus";
    EXPECT_EQ(rankings, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Keys, RunEndKeysTest,
                         testing::Values(platform::Key::Enter, platform::Key::Space, platform::Key::Escape));

class NoAdLosePopupTest : public RunEndFixture {
protected:
    NoAdLosePopupTest() : RunEndFixture(MasterControlState::AdsProduction, FakeAds::Mode::Never) {}
};

TEST_F(NoAdLosePopupTest, WithoutAnAdvertisementTheNoticeShowsAndThePopupStaysOpen) {
    Die();
    Tap(*lose, kLoseContinueButton);
    Deliver();
    EXPECT_EQ(notices(), std::vector<std::string>{game::services::MasterControl::kNoAdNotice});
    EXPECT_TRUE(lose->IsShown());
    EXPECT_TRUE(player->IsDead());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

}  // namespace
}  // namespace ui_popups_test
