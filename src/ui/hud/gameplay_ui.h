#pragma once
// GameplayUI: the screen laid over the play field during a run. It follows the creature, the
// monsters and the boosters through the bus and owns no game rules: the experience bar and the
// run's experience total, the coin balance, the avatars of the current and next look, the combo,
// shield and maximum-level gauges, the buttons of boosters that drifted away unclaimed, the warning
// banner before a wave or the boss, and the hit-and-danger flash.
//
// - It is the one listener of "Player.PlayerUpdateCoin" and so the one writer of the saved balance:
//   every change of the balance in a run is published there, and the HUD applies it and counts the
//   label from the old to the new figure.
// - When first enabled it opens the start popup ("Popup.ShowLevelStartPopup"); whenever its
//   experience bar fills it opens the level-up popup ("Popup.ShowLevelUpPopup"), once per fill.
// - Time: the experience bar and the coin counter run on real time (they move under the pausing
//   popups); the gauges, the experience total, the combo pop, the warning and the hit flash run on
//   game time, so a pause holds them and a warning's callback runs after 2 s of unpaused play.
// - The application sent to the background in the middle of play (no popup holding the pause)
//   opens the pause popup, as the pause button does: back in front, the run waits under it for
//   the player instead of going on at once.
// - Popups that show the balance borrow the coin panel (SetNewParentCoinPanel) while open and hand
//   it back (ReturnCoinPanelParent).
//
// Wiring: every Ref below is an editor value, set by the scene description before the HUD comes
// alive; the gauges, the booster buttons, the warning panel and the flash start hidden. Main thread
// only.
#include <cstdint>

#include "framework/message_listener.h"
#include "framework/scene_instance.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_sequence.h"
#include "rules/booster_type.h"
#include "ui/base/ui_base.h"

namespace platform::ui {
class Button;
class UIImage;
class UIText;
}  // namespace platform::ui

namespace game::ui {

class GameplayUI : public UIBase {
public:
    static constexpr float kExpCounterSeconds = 0.5f;
    static constexpr float kExpFillSeconds = 0.25f;
    static constexpr float kCoinCounterSeconds = 0.5f;
    static constexpr float kComboPopScale = 1.3f;
    static constexpr float kComboPopUpSeconds = 0.25f;
    static constexpr float kComboPopDownSeconds = 0.1f;
    static constexpr float kComboSeconds = 10;
    static constexpr float kGaugePopScale = 1.15f;
    static constexpr float kGaugePopSeconds = 0.25f;
    static constexpr float kMaxLevelSeconds = 10;
    static constexpr float kHitFlashSeconds = 0.25f;
    static constexpr float kBlinkSeconds = 0.15f;
    static constexpr int kBlinkLoops = 5;
    static constexpr float kWarningSeconds = 2;
    static constexpr float kMusicVolume = 0.8f;
    static constexpr const char* kComboFormat = "<size=65%>x<size=100%>{}";
    static constexpr const char* kBossWarning = "Big Monster is coming";
    static constexpr const char* kWaveWarning = "Critical wave coming";
    // The value "Player.PlayerClickUseBooster" carries for a booster claimed from its button.
    static int BoosterButtonValue(rules::BoosterType boosterType);

    // The HUD of the running scene.
    static inline framework::SceneInstance<GameplayUI> instance;

    // ---- Editor values ----
    platform::Ref<platform::ui::Button> pauseButton;
    platform::Ref<platform::ui::UIText> txtCurrentExp;
    platform::Ref<platform::ui::UIImage> levelFill;  // Filled, 0..1
    platform::Ref<platform::ui::UIText> txtCoin;
    platform::Ref<platform::GameObject> coins;       // the coin panel
    platform::Ref<platform::GameObject> coinParent;  // the coin panel's own place in the HUD
    platform::Ref<platform::ui::UIImage> currentPlayerLevelIcon;
    platform::Ref<platform::ui::UIImage> nextPlayerLevelIcon;
    platform::Ref<platform::GameObject> comboProgress;
    platform::Ref<platform::ui::UIImage> comboFill;
    platform::Ref<platform::ui::UIText> txtCombo;  // rich text
    platform::Ref<platform::GameObject> shieldProgress;
    platform::Ref<platform::ui::UIImage> shieldFill;
    platform::Ref<platform::GameObject> maxLevelProgress;
    platform::Ref<platform::ui::UIImage> maxLevelFill;
    platform::Ref<platform::GameObject> effectHitAndDanger;
    platform::Ref<platform::GameObject> warningPanel;
    platform::Ref<platform::ui::UIText> title;
    platform::Ref<platform::GameObject> waveIconWarning;
    platform::Ref<platform::GameObject> bossIconWarning;
    platform::Ref<platform::ui::Button> boomButton;
    platform::Ref<platform::ui::Button> boostExpButton;
    platform::Ref<platform::ui::Button> boostLifeButton;
    platform::Ref<platform::ui::Button> boostLevelMaxButton;
    platform::Ref<platform::ui::Button> boostShieldButton;
    platform::Ref<platform::ui::Button> chestButton;

    // ---- State of the run ----
    std::int32_t currentExp = 0;  // experience gained in this run
    std::int32_t maxExp = 0;      // the requirement of the level held before the latest gain
    std::int32_t exp = 0;         // experience inside the current level, as the bar shows it
    std::int32_t hit = 0;         // the running combo; 0 when none runs
    std::int32_t besterHit = 0;   // the best combo of the run
    std::int32_t level = 0;       // TestLevelUpPlayer only

    std::int32_t BesterHit() const { return besterHit; }

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

    // Moves the coin panel under `newParent` (a popup that shows the balance over itself), keeping
    // its place on screen; ReturnCoinPanelParent puts it back under `coinParent`.
    void SetNewParentCoinPanel(platform::Transform& newParent);
    void ReturnCoinPanelParent();
    void ActiveCurrentCointPanel(bool active);
    // The player was hurt: the red flash for a moment.
    void ShowHitEffect();

    // ---- Listeners ----
    void UpdatePlayerCollectExp(std::int32_t gained, std::int32_t maxCurrentExp, std::int32_t maxExpUpdate);
    void UpdateCoinText(std::int32_t boostCoin);
    void UpdateIconAvatarPlayer(std::int32_t levelPlayer);
    void InitOrUpdateComboProgress(std::int32_t value);
    void InitShield(float timeCountDown);
    void InitMaxLevel();
    void ShowButtonBooster(rules::BoosterType boosterType);
    void ShowWarning(bool isBoss, framework::Callback callback);

    // A booster button pressed: a rewarded advertisement, then OnReward.
    void InitBoosterButton(rules::BoosterType boosterType);
    void OnReward(rules::BoosterType boosterType);

    // Debug operations the game's flow never calls.
    void TestLevelUpPlayer();
    void Boss();

private:
    platform::ui::Button* BoosterButton(rules::BoosterType boosterType) const;
    void Subscribe(bool subscribe);
    // Shows `gauge`, or pops it when already shown.
    void ShowOrPopGauge(platform::GameObject& gauge);
    platform::Sequence LoopEnableImage(platform::GameObject& blinking);

    platform::Sequence countDownComboProgress;
    platform::Sequence updateComboText;
    platform::Sequence countDownShied;
    platform::Sequence countDownMaxLevel;
    platform::Tween expCounter_;
    platform::Tween coinCounter_;
    // Kept between kills so that the combo's label is written without allocating.
    std::string comboText_;
    bool subscribed_ = false;
};

}  // namespace game::ui
