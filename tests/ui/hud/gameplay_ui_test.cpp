// The in-run HUD built with its scene layout: opening the run, the experience bar and the level-up it
// opens, the coin balance it writes, the combo and booster gauges on game time, the missed-booster
// buttons and their rewarded claim, the warning and its late callback, the hit flash, and the coin
// panel lent to popups.
#include "ui/hud/gameplay_ui.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/gameplay_hud_layout.h"
#include "content/scenes/scene_kit.h"
#include "framework/game_manager.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/input/application_pause.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "save/player_save_load_data.h"
#include "services/master_control.h"
#include "support/main_thread_contract.h"
#include "ui/screen_fixture.h"

namespace ui_screens_test {
namespace {

using game::framework::Callback;
using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::rules::BoosterType;
using game::save::PlayerSaveLoadData;
using game::ui::GameplayUI;
using platform::GameObject;
using platform::Time;

// What the HUD publishes, as seen on the bus.
struct BusLog {
    // The listeners hold this object's address, so each one started here has a matching stop in
    // the destructor; a log that stayed registered would be called after its end.
    BusLog() {
        MessageSystem::StartListening(MessageKey::Popup::ShowLevelUpPopup,
                                      Listener::Of(this, &BusLog::LevelUp));
        MessageSystem::StartListening(MessageKey::Popup::ShowLevelStartPopup,
                                      Listener::Of(this, &BusLog::Start));
        MessageSystem::StartListening(MessageKey::Popup::ShowSettingPopup,
                                      Listener::Of(this, &BusLog::Settings));
        MessageSystem::StartListening(MessageKey::Player::PlayerClickUseBooster,
                                      Listener::Of(this, &BusLog::Use));
        MessageSystem::StartListening(MessageKey::Popup::ShowBottomNotifyPopup,
                                      Listener::Of(this, &BusLog::Notice));
    }
    ~BusLog() {
        MessageSystem::StopListening(MessageKey::Popup::ShowLevelUpPopup,
                                     Listener::Of(this, &BusLog::LevelUp));
        MessageSystem::StopListening(MessageKey::Popup::ShowLevelStartPopup,
                                     Listener::Of(this, &BusLog::Start));
        MessageSystem::StopListening(MessageKey::Popup::ShowSettingPopup,
                                     Listener::Of(this, &BusLog::Settings));
        MessageSystem::StopListening(MessageKey::Player::PlayerClickUseBooster,
                                     Listener::Of(this, &BusLog::Use));
        MessageSystem::StopListening(MessageKey::Popup::ShowBottomNotifyPopup,
                                     Listener::Of(this, &BusLog::Notice));
    }
    void LevelUp() { ++levelUps; }
    void Start() { ++starts; }
    void Settings() { ++settings; }
    // Kept as pairs in order of arrival, so a test can compare the whole list of claims at once.
    void Use(BoosterType type, std::int32_t value) { used.emplace_back(type, value); }
    void Notice(std::string text) { notices.push_back(std::move(text)); }

    int levelUps = 0;
    int starts = 0;
    int settings = 0;
    std::vector<std::pair<BoosterType, std::int32_t>> used;
    std::vector<std::string> notices;
};

class GameplayUITest : public ScreenFixture {
protected:
    static constexpr std::int32_t kSavedCoins = 12345;
    static constexpr int kHudSorting = 10;

    GameplayUITest() {
        // The balance is stored before the HUD is built, because the HUD shows the saved coins as
        // soon as it opens.
        PlayerSaveLoadData().UpdateCoin(kSavedCoins);
        {
            platform::BuildScope build;
            hudCanvas = content::scenes::MakeScreenCanvas("HUD", nullptr, kHudSorting, camera);
            targets = content::scenes::BuildGameplayHud(hudCanvas->gameObject());
        }
        // The HUD is reached through its own static instance, read once the build scope has
        // closed.
        hud = GameplayUI::instance.Get();
        Step();
    }

    // Builds the advertisement facade: Unlock grants at once; AdsProduction with no mediation
    // behind it has no advertisement ready.
    void BuildAds(game::services::MasterControlState state) {
        platform::BuildScope build;
        GameObject::Create("MasterControl")->AddComponent<game::services::MasterControl>(state);
    }
    // Goes through the scripted pointer and not straight to the handler, so the button must really
    // be reachable on screen. A missing name fails the test but only leaves this helper; the test
    // itself goes on.
    void Click(std::string_view name) {
        GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        testing_support::QueueClick(backend(), platform::ui::RectTransform::Of(*object));
        // The press and the release take a frame each; the third lets what the click set off take
        // effect.
        Step(3);
    }
    // The object of that name in the HUD, shown or hidden.
    GameObject* Find(std::string_view name) const { return FindBelow(hudCanvas->gameObject(), name); }
    // Searches depth first, children in order, and returns the first match or null. The active
    // flag is not looked at, which is why hidden buttons and panels are found too.
    static GameObject* FindBelow(GameObject& root, std::string_view name) {
        if (root.name() == name) return &root;
        for (std::size_t i = 0; i < root.childCount(); ++i)
            if (GameObject* found = FindBelow(*root.GetChild(i), name)) return found;
        return nullptr;
    }
    static std::string Text(const platform::Ref<platform::ui::UIText>& label) { return label->text(); }

    // Members are constructed before the constructor's body runs, so the log is already listening
    // when the HUD is built and hears the start popup being asked for.
    BusLog bus;
    platform::ui::Canvas* hudCanvas = nullptr;
    content::scenes::HudFlyTargets targets;
    GameplayUI* hud = nullptr;
};

TEST_F(GameplayUITest, OpeningTheRunAsksForTheStartPopupOnceAndShowsTheSavedBalanceAtOnce) {
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(bus.starts, 1);
    // The opening balance is written straight away, with thousands separated, and not counted up
    // from zero.
    EXPECT_EQ(Text(hud->txtCoin), "12,345");
    for (GameObject* hidden :
         {hud->comboProgress.Get(), hud->shieldProgress.Get(), hud->maxLevelProgress.Get(),
          hud->warningPanel.Get(), hud->effectHitAndDanger.Get()})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    for (BoosterType type : {BoosterType::LifeBooster, BoosterType::ShieldBooster, BoosterType::ExpBooster,
                             BoosterType::Boom, BoosterType::MaxLevelBooster, BoosterType::Chest})
        EXPECT_FALSE(Find(content::scenes::HudBoosterButton(type))->activeSelf()) << ToString(type);
    EXPECT_NE(targets.coinCounter, nullptr);
    // Experience flies to the bar that holds the fill image, not to the fill itself.
    EXPECT_EQ(targets.expBar, hud->levelFill->gameObject().parent());

    Click(content::scenes::kHudPauseButton);
    EXPECT_EQ(bus.settings, 1);
}

TEST_F(GameplayUITest, GoingToTheBackgroundInTheMiddleOfPlayOpensThePausePopup) {
    using game::framework::GameManager;
    using game::framework::GameState;
    using platform::ApplicationPause;
    const struct Case {
        const char* what;
        GameState state;
        bool gamePaused;
        int expected;
    } cases[] = {
        {"plain play", GameState::None, false, 1},
        {"the game already paused", GameState::None, true, 0},
        {"the run lost", GameState::Lose, false, 0},
    };
    for (const Case& c : cases) {
        bus.settings = 0;
        GameManager::Instance()->state = c.state;
        if (c.gamePaused) GameManager::Instance()->Pause();
        ApplicationPause::Set(ApplicationPause::Source::Window, true);
        Step();
        ApplicationPause::Set(ApplicationPause::Source::Window, false);
        Step();
        EXPECT_EQ(bus.settings, c.expected) << c.what;
        GameManager::Instance()->UnPause();
    }
}

TEST_F(GameplayUITest, TheExperienceBarFillsOnRealTimeAndOpensOneLevelUpPerFill) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> gains;
        std::int32_t maxExpUpdate;  // the requirement after the gain that fills the bar
        float fill;
        int levelUps;
        std::int32_t exp;
    };
    // A surplus is measured against the next requirement: 130 against 100 leaves 30, and 30 of the
    // new 200 fills 0.15 of the bar.
    const std::vector<Case> cases{
        {"short of the requirement", {30}, 100, 0.3f, 0, 30},
        {"exactly the requirement", {100}, 200, 0, 1, 0},
        {"over it, the surplus kept", {130}, 200, 0.15f, 1, 30},
        {"two gains that meet it", {60, 40}, 200, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one HUD, so the experience, the bar and the count of level-ups are set
        // back by hand before each.
        hud->exp = 0;
        hud->levelFill->SetFillAmount(0);
        bus.levelUps = 0;
        Time::SetTimeScale(0);  // the pausing popups are open while the bar moves
        for (std::int32_t gain : c.gains) {
            // This relies on exp already holding the earlier gains: with 60 and then 40, the
            // second call sees 60 + 40 = 100 and is the one that passes the new requirement of
            // 200.
            const bool fills = hud->exp + gain >= 100;
            hud->UpdatePlayerCollectExp(gain, 100, fills ? c.maxExpUpdate : 100);
        }
        // Stops 0.05 s short of the fill time; the next step ends 0.05 s past it, so the level-up
        // is pinned to the moment the bar is full.
        StepSeconds(GameplayUI::kExpFillSeconds - 0.05f);
        EXPECT_EQ(bus.levelUps, 0) << "not before the bar has filled";
        StepSeconds(0.1f);
        EXPECT_NEAR(hud->levelFill->fillAmount(), c.fill, 1e-4f);
        EXPECT_EQ(bus.levelUps, c.levelUps);
        EXPECT_EQ(hud->exp, c.exp);
        // The requirement the gain was made against stays in maxExp, even where the fill is
        // already measured against the new 200.
        EXPECT_EQ(hud->maxExp, 100);
        Time::SetTimeScale(1);
    }
}

TEST_F(GameplayUITest, AGainThatFillsTheBarShowsItFullBeforeEmptyingIt) {
    hud->UpdatePlayerCollectExp(100, 100, 150);
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Samples stop counting once the level-up is announced, since the bar is emptied with it.
        if (bus.levelUps == 0) highest = std::max(highest, hud->levelFill->fillAmount());
    }
    // The last frame before the popup shows the bar all but full; the fill of 1 lasts no frame.
    EXPECT_GT(highest, 0.95f);
    EXPECT_FLOAT_EQ(hud->levelFill->fillAmount(), 0);
    EXPECT_EQ(bus.levelUps, 1);
}

TEST_F(GameplayUITest, TheRunsExperienceTotalCountsOnGameTime) {
    // A requirement of 5000 is far above both gains, so no level-up disturbs the counting label.
    hud->UpdatePlayerCollectExp(1200, 5000, 5000);
    hud->UpdatePlayerCollectExp(300, 5000, 5000);
    // The total is complete at once, 1200 + 300; only the label takes time to count up to it.
    EXPECT_EQ(hud->currentExp, 1500);
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(Text(hud->txtCurrentExp), "1,200")
        << "the second gain counts on from the first's total; a pause holds it";
    Time::SetTimeScale(1);
    StepSeconds(GameplayUI::kExpCounterSeconds + 0.05f);
    EXPECT_EQ(Text(hud->txtCurrentExp), "1,500");
}

TEST_F(GameplayUITest, ACoinChangeIsSavedAtOnceAndCountedOnRealTime) {
    Time::SetTimeScale(0);
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, std::int32_t{655});
    // 12345 + 655 = 13000 is in the save before a single frame has run, so the count on screen is
    // display only and leaving in the middle of it loses no coins.
    EXPECT_EQ(PlayerSaveLoadData().GetCoins(), 13000);
    StepSeconds(GameplayUI::kCoinCounterSeconds + 0.05f);
    EXPECT_EQ(Text(hud->txtCoin), "13,000");

    MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, std::int32_t{-3000});
    EXPECT_EQ(PlayerSaveLoadData().GetCoins(), 10000);
    // Halfway through the count the label must lie between the two balances, which a label that
    // jumped to the new one would fail.
    StepSeconds(GameplayUI::kCoinCounterSeconds / 2);
    const std::string halfway = Text(hud->txtCoin);
    EXPECT_NE(halfway, "13,000");
    EXPECT_NE(halfway, "10,000");
    StepSeconds(GameplayUI::kCoinCounterSeconds / 2 + 0.05f);
    EXPECT_EQ(Text(hud->txtCoin), "10,000") << "a spend counts down to the new balance";
}

TEST_F(GameplayUITest, AHudThatIsGoneAppliesNoCoinChange) {
    // The HUD is what writes a coin change to the save, so once its canvas is inactive the event
    // must leave the saved balance alone.
    hudCanvas->gameObject().SetActive(false);
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, std::int32_t{100});
    EXPECT_EQ(PlayerSaveLoadData().GetCoins(), kSavedCoins);
}

TEST_F(GameplayUITest, AComboRunsWhileKillsComeWithinTenSecondsOfGameTime) {
    hud->InitOrUpdateComboProgress(1);
    EXPECT_TRUE(hud->comboProgress->activeSelf());
    // Nine seconds of play stay inside the combo's ten. The 20 s that follow would end it if
    // paused time counted.
    StepSeconds(9);
    Time::SetTimeScale(0);
    StepSeconds(20);  // a popup's pause is no gap between kills
    Time::SetTimeScale(1);
    hud->InitOrUpdateComboProgress(5);  // a bomb counts what it killed
    // The argument is added to the combo, not put in its place: 1 + 5 = 6.
    EXPECT_EQ(hud->hit, 6);
    EXPECT_EQ(Text(hud->txtCombo), "<size=65%>x<size=100%>6");
    EXPECT_FLOAT_EQ(hud->comboFill->fillAmount(), 1);

    // The second call started the time afresh, so the combo still stands 0.1 s before the new end
    // and is gone 0.1 s after it.
    StepSeconds(GameplayUI::kComboSeconds - 0.1f);
    EXPECT_TRUE(hud->comboProgress->activeSelf());
    EXPECT_EQ(hud->hit, 6);
    StepSeconds(0.2f);
    EXPECT_FALSE(hud->comboProgress->activeSelf());
    EXPECT_EQ(hud->hit, 0);

    hud->InitOrUpdateComboProgress(1);
    EXPECT_EQ(Text(hud->txtCombo), "<size=65%>x<size=100%>1");
    EXPECT_EQ(hud->BesterHit(), 6) << "the best combo outlives its combo";
}

TEST_F(GameplayUITest, ABoosterGaugeCountsDownLinearlyAndRestartsFullWithAPopWhenTakenAgain) {
    struct Case {
        const char* what;
        // The two boosters start through methods with different arguments, so each case wraps its
        // own call and the loop treats them alike.
        std::function<void()> take;
        platform::Ref<GameObject> gauge;
        platform::Ref<platform::ui::UIImage> fill;
        float seconds;
    };
    const std::vector<Case> cases{
        {"shield", [this] { hud->InitShield(4); }, hud->shieldProgress, hud->shieldFill, 4},
        {"maximum level", [this] { hud->InitMaxLevel(); }, hud->maxLevelProgress, hud->maxLevelFill,
         GameplayUI::kMaxLevelSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.take();
        EXPECT_TRUE(c.gauge->activeSelf());
        StepSeconds(c.seconds / 2);
        // Half the time leaves half the gauge, which holds for a linear countdown; the tolerance
        // allows for the length of a frame.
        EXPECT_NEAR(c.fill->fillAmount(), 0.5f, 0.02f);

        // Taken again at half time, while the first countdown is still running.
        c.take();
        EXPECT_FLOAT_EQ(c.fill->fillAmount(), 1);
        StepSeconds(GameplayUI::kGaugePopSeconds);
        EXPECT_GT(c.gauge->transform().localScale().x, 1.05f) << "taken again while shown: a pop";
        // Ends 0.1 s before the second countdown does. For the 4 s shield that is 2 + 3.9 = 5.9 s
        // after the first taking, well past the 4 s at which the first countdown would have hidden
        // the gauge.
        StepSeconds(c.seconds - GameplayUI::kGaugePopSeconds - 0.1f);
        EXPECT_TRUE(c.gauge->activeSelf()) << "the first countdown no longer ends it";
        EXPECT_FLOAT_EQ(c.gauge->transform().localScale().x, 1);
        StepSeconds(0.2f);
        EXPECT_FALSE(c.gauge->activeSelf());
        // The fill is full again once hidden, so the gauge does not reappear empty.
        EXPECT_FLOAT_EQ(c.fill->fillAmount(), 1);
    }
}

TEST_F(GameplayUITest, EachMissedBoosterShowsOneButtonWhoseAdvertisementClaimsItsKind) {
    BuildAds(game::services::MasterControlState::Unlock);
    Step();
    // The number beside each kind is the value its claim must publish. The order matters too,
    // because the whole list is compared with the log at the end.
    const std::vector<std::pair<BoosterType, std::int32_t>> claims{
        {BoosterType::LifeBooster, 0}, {BoosterType::ShieldBooster, 10},  {BoosterType::ExpBooster, 10},
        {BoosterType::Boom, 0},        {BoosterType::MaxLevelBooster, 0}, {BoosterType::Chest, 10},
    };
    for (const auto& [type, value] : claims) {
        SCOPED_TRACE(ToString(type));
        GameObject* button = Find(content::scenes::HudBoosterButton(type));
        MessageSystem::TriggerEvent(MessageKey::ProgressBooster::ShowButtonBooster, type);
        // Missing the same booster twice must not leave a second claim behind: the one click below
        // has to hide the button for good.
        MessageSystem::TriggerEvent(MessageKey::ProgressBooster::ShowButtonBooster, type);
        EXPECT_TRUE(button->activeSelf());
        Click(button->name());
        EXPECT_FALSE(button->activeSelf());
    }
    EXPECT_EQ(bus.used, claims) << "one claim per button, whatever was missed twice";

    // None has no button and no reward, so neither the event nor a direct reward call may add a
    // claim.
    MessageSystem::TriggerEvent(MessageKey::ProgressBooster::ShowButtonBooster, BoosterType::None);
    hud->OnReward(BoosterType::None);
    EXPECT_EQ(bus.used.size(), claims.size());
}

TEST_F(GameplayUITest, WithNoAdvertisementReadyTheButtonStaysForAnotherTry) {
    BuildAds(game::services::MasterControlState::AdsProduction);
    Step();
    MessageSystem::TriggerEvent(MessageKey::ProgressBooster::ShowButtonBooster, BoosterType::Chest);
    Click(content::scenes::kHudChestButton);
    // The click gives the player a notice and no booster, and the button must survive it, as it is
    // the only way to try again.
    EXPECT_EQ(bus.notices, std::vector<std::string>{game::services::MasterControl::kNoAdNotice});
    EXPECT_TRUE(Find(content::scenes::kHudChestButton)->activeSelf());
    EXPECT_TRUE(bus.used.empty());
}

TEST_F(GameplayUITest, AWarningShowsAtOnceAndCallsBackAfterTwoSecondsOfUnpausedPlay) {
    struct Case {
        bool isBoss;
        const char* title;
    };
    // Both kinds run on the same HUD, so the second also shows that the first warning left no
    // title or icon behind.
    for (const Case& c : {Case{true, "Big Monster is coming"}, Case{false, "Critical wave coming"}}) {
        SCOPED_TRACE(c.title);
        int calls = 0;
        // Raised during a pause, to show that the panel does not wait for game time before it
        // opens.
        Time::SetTimeScale(0);
        MessageSystem::TriggerEvent(MessageKey::GameUI::ShowWarningPanel, c.isBoss,
                                    Callback([&calls] { ++calls; }));
        EXPECT_TRUE(hud->warningPanel->activeSelf());
        EXPECT_EQ(Text(hud->title), c.title);
        EXPECT_EQ(hud->bossIconWarning->activeSelf(), c.isBoss);
        EXPECT_EQ(hud->waveIconWarning->activeSelf(), !c.isBoss);
        // Longer than the whole warning, yet it must not bring the callback nearer, because the
        // delay runs on game time.
        StepSeconds(5);
        Time::SetTimeScale(1);
        // The callback is bracketed: not yet called 0.1 s before the time is up, called exactly
        // once 0.1 s after it.
        StepSeconds(GameplayUI::kWarningSeconds - 0.1f);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(hud->warningPanel->activeSelf());
        StepSeconds(0.2f);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(hud->warningPanel->activeSelf());
        // The danger effect goes off together with the panel and must not stay on over play.
        EXPECT_FALSE(hud->effectHitAndDanger->activeSelf());
        EXPECT_TRUE((c.isBoss ? hud->bossIconWarning : hud->waveIconWarning)->activeSelf())
            << "the blinking ends with the icon shown";
    }
}

TEST_F(GameplayUITest, AHitFlashesForAQuarterOfASecond) {
    hud->ShowHitEffect();
    Step();
    EXPECT_TRUE(hud->effectHitAndDanger->activeSelf());
    // The margin of 0.05 s lets the frame that ends the flash fall inside the step.
    StepSeconds(GameplayUI::kHitFlashSeconds + 0.05f);
    EXPECT_FALSE(hud->effectHitAndDanger->activeSelf());
}

TEST_F(GameplayUITest, ABorrowedCoinPanelStaysInPlaceOnScreenAndComesBack) {
    GameObject* popup;
    {
        platform::BuildScope build;
        // The popup is placed off centre and has its own size, so a panel that merely kept its
        // local position under the new parent would visibly jump.
        popup = &Rect("Popup", nullptr, {.anchoredPosition = {-200, 300}, .sizeDelta = {900, 1100}})
                     ->gameObject();
    }
    Step();
    GameObject& panel = *hud->coins;
    // Positions are compared on screen, since local coordinates mean something else under each
    // parent. Half a unit is allowed for rounding.
    const platform::Rect before = platform::ui::RectTransform::Of(panel).screenRect();

    hud->SetNewParentCoinPanel(popup->transform());
    Step();
    EXPECT_EQ(panel.parent(), popup);
    const platform::Rect borrowed = platform::ui::RectTransform::Of(panel).screenRect();
    EXPECT_NEAR(borrowed.x, before.x, 0.5f);
    EXPECT_NEAR(borrowed.y, before.y, 0.5f);

    hud->ReturnCoinPanelParent();
    Step();
    // The panel must return to its own parent as well as to its old place; the position alone
    // would not show that it had left the popup.
    EXPECT_EQ(panel.parent(), hud->coinParent.Get());
    const platform::Rect back = platform::ui::RectTransform::Of(panel).screenRect();
    EXPECT_NEAR(back.x, before.x, 0.5f);
    EXPECT_NEAR(back.y, before.y, 0.5f);

    hud->ActiveCurrentCointPanel(false);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(GameplayUITest, EveryUpdateOfTheHudIsCaughtOffTheMainThread) {
    ASSERT_NE(hud, nullptr);
    GameplayUI* screen = hud;
    platform::Transform* lender = &hudCanvas->gameObject().transform();
    testing_support::ExpectCaughtOffMainThread({
        {"UpdatePlayerCollectExp", [screen] { screen->UpdatePlayerCollectExp(1, 10, 10); }},
        {"UpdateCoinText", [screen] { screen->UpdateCoinText(1); }},
        {"SetNewParentCoinPanel", [screen, lender] { screen->SetNewParentCoinPanel(*lender); }},
        {"ReturnCoinPanelParent", [screen] { screen->ReturnCoinPanelParent(); }},
        {"ActiveCurrentCointPanel", [screen] { screen->ActiveCurrentCointPanel(true); }},
        {"UpdateIconAvatarPlayer", [screen] { screen->UpdateIconAvatarPlayer(0); }},
        {"InitOrUpdateComboProgress", [screen] { screen->InitOrUpdateComboProgress(1); }},
        {"InitShield", [screen] { screen->InitShield(1); }},
        {"InitMaxLevel", [screen] { screen->InitMaxLevel(); }},
        {"ShowButtonBooster", [screen] { screen->ShowButtonBooster(BoosterType::LifeBooster); }},
        {"InitBoosterButton", [screen] { screen->InitBoosterButton(BoosterType::LifeBooster); }},
        {"OnReward", [screen] { screen->OnReward(BoosterType::LifeBooster); }},
        {"ShowHitEffect", [screen] { screen->ShowHitEffect(); }},
        {"ShowWarning", [screen] { screen->ShowWarning(false, [] {}); }},
    });
}

}  // namespace
}  // namespace ui_screens_test
