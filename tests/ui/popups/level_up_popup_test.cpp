// The level-up choice as its layout builds it, over a creature, a level table and the service
// controller on fake services: the offers each opening draws, paying with coins or a rewarded
// advertisement, the creature raised after the popup is gone, late rewards, an empty draw and the
// rating prompt's moment.
#include "ui/popups/level_up_popup.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "content/scenes/level_up_popup_layout.h"
#include "framework/game_manager.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/render/camera.h"
#include "platform/input/input.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "playfield/camera_controller.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/field_things_fixture.h"
#include "rules/game_constant.h"
#include "save/player_save_load_data.h"
#include "services/game_review_controller.h"
#include "services/master_ads_controller.h"
#include "services/tracking.h"
#include "support/log_capture.h"
#include "support/ui_driver.h"
#include "ui/base/escape_key_router.h"
#include "ui/popups/level_up_option_view.h"

namespace ui_screens_test {
namespace {

using game::framework::GameManager;
using game::framework::GameState;
using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::rules::BoosterType;
using game::rules::LevelData;
using game::rules::UpgradeSellectRate;
using game::ui::LevelUpOption;
using game::ui::LevelUpOptionView;
using game::ui::LevelUpPopup;
using platform::Time;

// Rows 1 and 2 offer their own levels and prices; row 4 serves every later level with offsets.
// Row 2 has two pairs, so that the draw decides which pair both cards show.
std::shared_ptr<game::rules::GameLevelDatas> Table() {
    auto table = std::make_shared<game::rules::GameLevelDatas>();
    LevelData one;
    one.level = 1;
    // An entry holds the level, the booster, the rate and the price: this one offers display level
    // 2 without a booster for 15 coins.
    one.upgradeCoinSellectRates = {{2, BoosterType::None, 100, 15}};
    one.upgradeAdsSellectRates = {{3, BoosterType::ShieldBooster, 100, 5}};
    LevelData two;
    two.level = 2;
    // Both pairs can come up, and the lists run in step: coins to 3 goes with advertisement to 4,
    // coins to 4 with advertisement to 5. A test can therefore tell from the levels alone which
    // entry each card used.
    two.upgradeCoinSellectRates = {{3, BoosterType::LifeBooster, 50, 20}, {4, BoosterType::None, 100, 30}};
    two.upgradeAdsSellectRates = {{4, BoosterType::ExpBooster, 50, 0}, {5, BoosterType::Boom, 100, 0}};
    LevelData four;
    four.level = 4;
    // Here the level is an offset added to the creature's 0-based level: at level 10 the cards
    // offer 12 and 13. The price of 999 is a marker that must never reach a card, because later
    // prices are calculated.
    four.upgradeCoinSellectRates = {{2, BoosterType::ShieldBooster, 100, 999}};
    four.upgradeAdsSellectRates = {{3, BoosterType::MaxLevelBooster, 100, 999}};
    table->levelData = {one, two, four};
    return table;
}

// Rates that never exceed a draw: no offer at any level.
std::shared_ptr<game::rules::GameLevelDatas> TableWithoutOffers() {
    // Table builds new rows on each call, so setting these rates to zero does not touch a table
    // already given to the director.
    auto table = Table();
    for (LevelData& row : table->levelData) {
        for (UpgradeSellectRate& entry : row.upgradeCoinSellectRates) entry.rate = 0;
        for (UpgradeSellectRate& entry : row.upgradeAdsSellectRates) entry.rate = 0;
    }
    return table;
}

class LevelUpPopupTest : public playfield_test::FieldThingsFixture {
protected:
    // Videos close before their reward, so that a test delivers the reward when it wants to.
    LevelUpPopupTest()
        : FieldThingsFixture(game::services::MasterControlState::AdsProduction,
                             testing_support::FakeAds::Mode::CloseEarly) {
        {
            platform::BuildScope build;
            auto* camera = platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
            platform::GameObject::Create("CameraController")
                ->AddComponent<game::playfield::CameraController>()
                ->MainCamera = camera->RefAs<platform::Camera>();
            auto* canvas = platform::GameObject::Create("Popups")->AddComponent<platform::ui::Canvas>();
            canvas->SetWorldCamera(camera);
            director = platform::GameObject::Create("GameplayController")
                           ->AddComponent<game::playfield::GameplayController>();
            platform::GameObject::Create("GameReviewController")
                ->AddComponent<game::services::GameReviewController>();
            content::scenes::BuildLevelUpPopup(canvas->gameObject());
            popup = canvas->gameObject().GetComponentInChildren<LevelUpPopup>();
        }
        director->SetEnabled(false);  // no spawning: only what a test does reaches the creature
        director->SetGameLevelDatas(Table());
        field.director = director->RefAs<game::playfield::GameplayController>();
        player->field = field;
        director->field = field;
        MessageSystem::StartListening(MessageKey::Player::PlayerUpdateCoin,
                                      Listener::Of(this, &LevelUpPopupTest::NoteCoins));
        MessageSystem::StartListening(MessageKey::Player::PlayerClickUseBooster,
                                      Listener::Of(this, &LevelUpPopupTest::NoteBooster));
        MessageSystem::StartListening(MessageKey::GameUI::UpdateAvatarIcon,
                                      Listener::Of(this, &LevelUpPopupTest::NoteLevel));
        EXPECT_TRUE(StepUntil([this] { return control->adsController->currentLoadedRewardCtr != nullptr; }));
        Step();
        player->InitPlayer(0);
    }
    ~LevelUpPopupTest() override {
        MessageSystem::StopListening(MessageKey::Player::PlayerUpdateCoin,
                                     Listener::Of(this, &LevelUpPopupTest::NoteCoins));
        MessageSystem::StopListening(MessageKey::Player::PlayerClickUseBooster,
                                     Listener::Of(this, &LevelUpPopupTest::NoteBooster));
        MessageSystem::StopListening(MessageKey::GameUI::UpdateAvatarIcon,
                                     Listener::Of(this, &LevelUpPopupTest::NoteLevel));
    }

    // Opens the popup at the creature's 0-based `level`, as a filled experience bar does.
    void OpenAt(int level) {
        player->InitPlayer(level);
        // Cleared after InitPlayer, so that setting the starting level leaves no entry and the
        // list holds only changes made from this opening on.
        levelChanges.clear();
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowLevelUpPopup);
        Step();
    }
    // Takes the button itself and does not ask whether it is interactable, so a test can also
    // click a disabled card and check that nothing happens.
    void Click(platform::ui::Button& button) {
        testing_support::QueueClick(backend(),
                                    *button.gameObject().GetComponent<platform::ui::RectTransform>());
        Step(2);
    }
    platform::ui::Button& NoThanks() const {
        for (auto* button : popup->gameObject().GetComponentsInChildren<platform::ui::Button>(true))
            if (button->gameObject().name() == content::scenes::kLevelUpNoThanksButton) return *button;
        // Throwing makes a renamed button fail the test with a clear message; a null result would
        // crash it.
        throw std::logic_error("the layout has no no-thanks button");
    }
    static void SetCoins(int coins) {
        game::save::PlayerSaveLoadData record;
        // UpdateCoin takes a difference: going from 100 coins to 14 passes -86. The record is
        // written directly, so this adds no entry to `coinChanges`.
        record.UpdateCoin(coins - record.GetCoins());
    }

    void NoteCoins(std::int32_t change) { coinChanges.push_back(change); }
    void NoteBooster(BoosterType type, std::int32_t value) { boosters.push_back({type, value}); }
    // The creature changes level: the popup must be gone and the game running by then.
    void NoteLevel(std::int32_t displayLevel) {
        // The popup's state and the time scale are copied at the moment of the message. Read after
        // the click they would look right even if the creature had risen before the popup closed.
        levelChanges.push_back({displayLevel, popup->IsShown(), Time::timeScale()});
    }

    struct BoosterNote {
        BoosterType type;
        std::int32_t value;
        // Lets whole vectors of notes be compared with EXPECT_EQ.
        bool operator==(const BoosterNote&) const = default;
    };
    struct LevelNote {
        // The 1-based level as the message carries it, one above Player::Level.
        int displayLevel;
        bool popupShown;
        float timeScale;
    };

    game::playfield::GameplayController* director = nullptr;
    LevelUpPopup* popup = nullptr;
    std::vector<std::int32_t> coinChanges;
    std::vector<BoosterNote> boosters;
    std::vector<LevelNote> levelChanges;
};

TEST_F(LevelUpPopupTest, TheCardsShowTheOwnRowEarlyAndTheTemplateRowWithFormulasLater) {
    struct Card {
        int level, price;
        BoosterType booster;
    };
    struct Case {
        int level;  // 0-based
        Card coins, ads;
    };
    // Display level 3 has no row of its own and is served by row 4, like every later level.
    for (const Case c :
         {Case{0, {2, 15, BoosterType::None}, {3, 5, BoosterType::ShieldBooster}},
          Case{2, {4, 30, BoosterType::ShieldBooster}, {5, 0, BoosterType::MaxLevelBooster}},
          Case{10, {12, 110, BoosterType::ShieldBooster}, {13, 0, BoosterType::MaxLevelBooster}}}) {
        // Level 0 uses row 1 as written. Level 2 uses row 4: 2 + 2 = 4 for coins and 2 + 3 = 5 for
        // the advertisement, priced 30 and 0. Level 10 gives 12 and 13, priced 110 and 0. Both
        // coin prices are ten times the display level.
        OpenAt(c.level);
        ASSERT_TRUE(popup->IsShown());
        for (const auto& [view, card, option] :
             {std::tuple{popup->optionCoins.Get(), c.coins, LevelUpOption::Coins},
              std::tuple{popup->optionAds.Get(), c.ads, LevelUpOption::Ads}}) {
            // Names the level and the card in any failure below, since the same checks run for six
            // cards.
            SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << game::ui::ToString(option));
            EXPECT_EQ(view->option, option);
            EXPECT_EQ(view->levelBreakThrough, card.level);
            EXPECT_EQ(view->price, card.price);
            EXPECT_EQ(view->boosterType, card.booster);
            // The current level is shown 1-based: a creature at internal level 2 reads "lv3".
            EXPECT_EQ(view->txtCurrentLevel->text(), "lv" + std::to_string(c.level + 1));
            EXPECT_EQ(view->txtBreakThroughLevel->text(), "lv" + std::to_string(card.level));
            EXPECT_EQ(view->avatarCharacter->skin(), "lv" + std::to_string(card.level));
            EXPECT_EQ(view->avatarCharacter->CurrentAnimation(0),
                      game::rules::GameConstant::GetSkinName(card.level - 1, "idle"));
            // The icon and its effect follow the booster together. The first case's coin card has
            // none, so both must be switched off there.
            EXPECT_EQ(view->boosterIcon->gameObject().activeSelf(), card.booster != BoosterType::None);
            EXPECT_EQ(view->effectItem->activeSelf(), card.booster != BoosterType::None);
            EXPECT_TRUE(view->buyButton->IsInteractable());
        }
        EXPECT_EQ(popup->optionCoins->txtPrice->text(), std::to_string(c.coins.price));
        // Closing the popup makes the next case a new opening with its own draw.
        popup->Hide();
    }
    // The icon's rectangle takes its sprite's own size.
    EXPECT_EQ(popup->optionAds->boosterRect->size().x, 200);
}

TEST_F(LevelUpPopupTest, TheCardsAnimateOnRealTimeWhileTheGameIsPausedAndTheWobbleStopsWhenHidden) {
    OpenAt(2);  // both offers carry a booster
    LevelUpOptionView& card = *popup->optionAds;
    ASSERT_FLOAT_EQ(Time::timeScale(), 0);
    // The delay plus one step ends at the far point of the first swing, where the icon stands at
    // the full negative angle. The time scale is 0, so only animation on real time gets there.
    StepSeconds(LevelUpOptionView::kWobbleDelaySeconds + LevelUpOptionView::kWobbleStepSeconds);
    EXPECT_NEAR(card.boosterIcon->transform().rotation(), -LevelUpOptionView::kWobbleDegrees, 1);
    EXPECT_GT(card.effect->transform().rotation(), 90) << "the rays behind the portrait turn";
    popup->Hide();
    // Without this stop the wobble would go on turning an icon nobody sees.
    EXPECT_FALSE(card.boosterItemSequence.IsActive());
}

TEST_F(LevelUpPopupTest, OneDrawChoosesThePairSoBothCardsComeFromTheSameEntry) {
    std::vector<int> seen;
    // The draw is random, so many openings are needed to see both entries. At even odds, 24
    // openings would miss one of them about once in eight million runs.
    for (int opening = 0; opening < 24; ++opening) {
        OpenAt(1);
        const int coins = popup->optionCoins->levelBreakThrough;
        // Coins to 3 must come with advertisement to 4, and 4 with 5. Separate draws for the two
        // cards would sooner or later give 3 with 5 or 4 with 4.
        EXPECT_EQ(popup->optionAds->levelBreakThrough, coins + 1)
            << "entry " << coins - 3 << " of both lists";
        seen.push_back(coins);
        popup->Hide();
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), 3), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), 4), 0);
}

TEST_F(LevelUpPopupTest, CoinsBuyAtThePriceNotOneCoinLessAndTheCreatureRisesAfterThePopupIsGone) {
    OpenAt(0);  // coins: display level 2 for 15, no booster
    // One coin below the price of 15: the purchase is refused with a notice, no coin change is
    // sent, and the popup stays open over the paused game.
    SetCoins(14);
    Click(*popup->optionCoins->buyButton);
    EXPECT_EQ(notices(), std::vector<std::string>{LevelUpOptionView::kNotEnoughCoinNotice});
    EXPECT_TRUE(coinChanges.empty());
    EXPECT_TRUE(popup->IsShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(player->Level(), 0);

    // The same opening is used again, so a refused purchase must leave the card ready for another
    // try with exactly enough coins.
    SetCoins(15);
    Click(*popup->optionCoins->buyButton);
    // The payment is announced as a negative change; the balance itself is not checked here.
    EXPECT_EQ(coinChanges, std::vector<std::int32_t>{-15});
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameManager::Instance()->state, GameState::None);
    EXPECT_EQ(player->Level(), 1);
    EXPECT_TRUE(boosters.empty()) << "an offer without a booster applies none";
    ASSERT_EQ(levelChanges.size(), 1u);
    EXPECT_EQ(levelChanges[0].displayLevel, 2);
    // Noted when the level changed, so this proves the order: the popup was hidden and the game
    // running before the creature rose.
    EXPECT_FALSE(levelChanges[0].popupShown);
    EXPECT_FLOAT_EQ(levelChanges[0].timeScale, 1);
}

TEST_F(LevelUpPopupTest, ARewardPaysTheAdvertisementsOfferOnlyInTheOpeningThatAskedForIt) {
    // What happens between the video closing and its reward arriving: nothing, the player
    // declines, or the popup is closed and opened again.
    enum class Before { Nothing, NoThanks, Reopened };
    for (const Before before : {Before::Nothing, Before::NoThanks, Before::Reopened}) {
        SCOPED_TRACE(static_cast<int>(before));
        // The rounds share one fixture, so the boosters of the round before are dropped here,
        // while OpenAt sets the creature back to level 0.
        boosters.clear();
        OpenAt(0);  // advertisement: display level 3 with a shield
        Click(*popup->optionAds->buyButton);
        Deliver();
        ASSERT_TRUE(control->hasPendingReward()) << "the video closed before its reward";
        EXPECT_TRUE(popup->IsShown());

        if (before == Before::NoThanks) {
            StepSeconds(LevelUpPopup::kNoThanksDelaySeconds + 0.05f);
            Click(NoThanks());
            EXPECT_FALSE(popup->IsShown());
        } else if (before == Before::Reopened) {
            popup->Hide();
            // Opened at the same level, so the same offer is on the card again and only the
            // opening differs. A check on the offer alone would wrongly let the old reward
            // through.
            OpenAt(0);
        }
        const bool stillAsked = before == Before::Nothing;
        // Events pile up over the rounds, so the count is taken before the reward and compared by
        // its increase.
        const std::size_t rewardsReported =
            EventsNamed(game::services::Tracking::EventName::AdsRewardWin).size();
        ads->ReportRewarded();
        Deliver();
        if (stillAsked) {
            EXPECT_EQ(EventsNamed(game::services::Tracking::EventName::AdsRewardWin).size(),
                      rewardsReported + 1)
                << "reported as the level-up's reward";
        }

        // The offer of display level 3 is internal level 2. In the other two rounds the creature
        // stays at the 0 that OpenAt gave it.
        EXPECT_EQ(player->Level(), stillAsked ? 2 : 0);
        // The value 10 comes with the booster message and is not part of the table's entry, which
        // holds only 3, the shield, 100 and 5.
        const std::vector<BoosterNote> applied =
            stillAsked ? std::vector<BoosterNote>{{BoosterType::ShieldBooster, 10}}
                       : std::vector<BoosterNote>{};
        EXPECT_EQ(boosters, applied);
        EXPECT_EQ(popup->IsShown(), before == Before::Reopened) << "a late reward neither hides nor shows it";
        // After reopening, the new opening still holds the pause, so the time scale stays 0; in
        // the other rounds the popup is gone and the game runs.
        EXPECT_FLOAT_EQ(Time::timeScale(), before == Before::Reopened ? 0 : 1);
        popup->Hide();
    }
}

// Enter and Space press "no thanks" once it shows, and Escape closes the popup the same way: never
// the coins' card, even with the coins to pay, nor the video's.
class LevelUpKeysTest : public LevelUpPopupTest, public testing::WithParamInterface<platform::Key> {};

TEST_P(LevelUpKeysTest, TheKeyDeclinesOnlyOnceNoThanksShows) {
    {
        platform::BuildScope build;
        platform::GameObject::Create("Keys")->AddComponent<game::ui::EscapeKeyRouter>();
    }
    OpenAt(0);
    // Enough for the coin card, so a key that pressed it by mistake would buy the offer and show
    // up as a coin change.
    SetCoins(1000);
    const int videosBefore = ads->showCalls;
    // Too early: the popup must ignore the key until "no thanks" is visible. The second press,
    // after the delay, is the one that closes it.
    backend().QueueKeyPress(GetParam());
    Step();
    EXPECT_TRUE(popup->IsShown());
    StepSeconds(LevelUpPopup::kNoThanksDelaySeconds + 0.05f);
    backend().QueueKeyPress(GetParam());
    Step();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(player->Level(), 0);
    EXPECT_TRUE(coinChanges.empty());
    // Compared with the count taken before the first press, so a video started by either press
    // would be noticed.
    EXPECT_EQ(ads->showCalls, videosBefore);
}

INSTANTIATE_TEST_SUITE_P(Keys, LevelUpKeysTest,
                         testing::Values(platform::Key::Enter, platform::Key::Space, platform::Key::Escape));

TEST_F(LevelUpPopupTest, ADrawWithoutAnOfferLeavesOnlyNoThanks) {
    // This opening fills the cards with real offers, so the checks below also prove that an empty
    // draw clears what an earlier one left behind.
    OpenAt(0);
    popup->Hide();  // the cards keep that opening's offers
    director->SetGameLevelDatas(TableWithoutOffers());
    SetCoins(1000);
    // Capturing starts just before the opening, so the single error counted is the one from the
    // empty draw.
    testing_support::LogCapture log;
    OpenAt(0);
    EXPECT_EQ(log.AtLeast(spdlog::level::err).size(), 1u);
    for (LevelUpOptionView* view : {popup->optionCoins.Get(), popup->optionAds.Get()}) {
        EXPECT_EQ(view->option, LevelUpOption::None);
        EXPECT_FALSE(view->buyButton->IsInteractable());
        EXPECT_EQ(view->txtBreakThroughLevel->text(), "-");
        EXPECT_FALSE(view->boosterIcon->gameObject().activeSelf());
        // There are coins to pay with, so only the empty offer and its disabled button stand
        // between this click and a purchase or a video.
        Click(*view->buyButton);
    }
    EXPECT_TRUE(coinChanges.empty());
    EXPECT_EQ(ads->showCalls, 0);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(player->Level(), 0);

    StepSeconds(LevelUpPopup::kNoThanksDelaySeconds + 0.05f);
    // With nothing to buy this button is still a way out, and it must release the pause as usual.
    Click(NoThanks());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    director->SetGameLevelDatas(Table());
    // An empty draw disables the buttons, so the next draw with offers has to enable them again.
    OpenAt(0);
    EXPECT_TRUE(popup->optionCoins->buyButton->IsInteractable()) << "a later draw with offers can be bought";
}

TEST_F(LevelUpPopupTest, TheRatingPromptIsAskedFromDisplayLevelSixOncePerRunOfTheApplication) {
    struct Case {
        int level;
        bool canShowRate;
        int requests;  // review flows asked for so far
    };
    // In turn: internal level 4 is display level 5, too low; level 5 is display level 6 but may
    // not ask; level 5 with permission asks once; level 9 adds no second request.
    for (const Case c : {Case{4, true, 0}, Case{5, false, 0}, Case{5, true, 1}, Case{9, true, 1}}) {
        // Set before each opening. The last case allows the prompt again and still gets none, so
        // the limit of one does not rest on this flag alone.
        GameManager::Instance()->isCanShowRate = c.canShowRate;
        OpenAt(c.level);
        Step();
        EXPECT_EQ(review->requests, c.requests) << "level " << c.level << ", may ask " << c.canShowRate;
        popup->Hide();
    }
}

}  // namespace
}  // namespace ui_screens_test
