#pragma once
// ResultPopup: closes a run. It shows the level reached, the creature's portrait, the run's best
// combo and its coin reward B (10 × internal level + 10), pays B on its own, and offers B times a
// multiplier of 2 to 5 more for a rewarded advertisement, the multiplier picked by a pointer that
// sweeps over a bar of zones. Leaving, either way, opens the leaderboard with a rank update.
//
// - Time: everything runs on real time, the game being paused under the popup (it takes over the
//   lose popup's pause and hands it to the leaderboard when it leaves, either way). Each payment is a coin fly
//   from `iconRes`, the coins paid kPaySeconds later, and kAfterPaySeconds after that what follows.
// - The pointer sweeps from the popup's first enabling on, also while hidden; the bonus label shows
//   B × the zone under it every frame while it sweeps. When the advertisement's reward arrives the
//   sweep stops where it is, the label shows exactly the bonus paid, and the bonus is paid once.
// - From the reward on the popup is leaving: the bonus button, "no thanks" and share are off, and
//   leaving happens once (at the end of the bonus payment), so the leaderboard never opens twice.
//   A reward that arrives after the popup left does nothing. The popup opens once per run.
//
// Wiring: SetParts (the content, the root, the no-thanks button) and the fields below are editor
// values, set before the popup comes alive; `arrow`'s anchored x is in the popup canvas's units, those
// of MultiplierZones, which the bar's art draws. Main thread only.
#include <cstdint>
#include <functional>

#include "platform/core/ref.h"
#include "platform/tween/tween_sequence.h"
#include "ui/base/popup_base.h"

namespace platform::ui {
class RectTransform;
class SkeletonGraphic;
class UIText;
}  // namespace platform::ui

namespace game::ui {

class ResultPopup : public PopupBase {
public:
    static constexpr float kNoThanksVolume = 0.5f;
    static constexpr float kOpenVolume = 1;
    static constexpr float kCoinCollectVolume = 0.5f;
    static constexpr int kFlyingCoins = 10;
    static constexpr float kPaySeconds = 1.3f;
    static constexpr float kAfterPaySeconds = 0.5f;
    // The pointer sweeps between -kArrowReach and kArrowReach, kArrowLegSeconds each way.
    static constexpr float kArrowReach = 385;
    static constexpr float kArrowLegSeconds = 1;
    static constexpr const char* kComboFormat = "<size=65%>x<size=100%>{}";

    ResultPopup() { pausesGame = true; }

    // ---- Editor values ----
    platform::Ref<platform::GameObject> effect;                  // spins behind the reward
    platform::Ref<platform::ui::RectTransform> iconRes;          // the coin fly starts here
    platform::Ref<platform::ui::RectTransform> iconCoinDefault;  // read by no behaviour
    platform::Ref<platform::ui::SkeletonGraphic> avatarCharacter;
    platform::Ref<platform::ui::UIText> txtLevel;
    platform::Ref<platform::ui::UIText> txtCombo;  // rich text
    platform::Ref<platform::ui::UIText> txtCurrentCoin;
    platform::Ref<platform::ui::UIText> txtCoinRewardAds;
    platform::Ref<platform::ui::Button> getCoinRewardButton;
    platform::Ref<platform::ui::RectTransform> arrow;
    platform::Ref<platform::ui::Button> shareButton;

    // ---- Set by the code ----
    platform::Sequence doSpinReward;
    bool isSpinning = false;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    void Show() override;
    // "No thanks": the leaderboard follows.
    void Hide() override;
    void ArrowMove();
    // The multiplier under the pointer now.
    int GetXReward() const;
    // Flies coins from `iconRes`, pays B × coinBoost kPaySeconds later (B read then), and runs
    // `tweenCallback` kAfterPaySeconds after that.
    void GetCoins(std::function<void()> tweenCallback = nullptr, std::int32_t coinBoost = 1);
    void OnClickGetCoinReward();
    void ShowSharePopup();

    // Coins this popup has paid so far (the run report reads it).
    std::int32_t CoinsPaid() const { return coinsPaid_; }
    // The multiplier of the bonus paid; 0 while none is.
    int MultiplierWon() const { return multiplierWon_; }

private:
    // The bonus, once the advertisement's reward arrived.
    void OnBonusReward();
    // The end of the bonus payment: leaves without the base Hide, the state staying Coin.
    void LeaveAfterBonus();
    // Hands the coin panel back and opens the leaderboard.
    void OpenLeaderboard();
    static std::int32_t BaseReward();

    bool opened_ = false;        // once per run
    bool bonusClaimed_ = false;  // from the reward on, the popup is on its way out
    bool hasLeft_ = false;
    std::int32_t coinsPaid_ = 0;
    int multiplierWon_ = 0;
};

}  // namespace game::ui
