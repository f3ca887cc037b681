#pragma once
// The names of every event on the message bus, grouped by area. A name is its group, a full stop
// and the constant's own name. Names are compared as exact, case-sensitive strings, so publishers
// and listeners always use these constants rather than spelling the text again.
//
// Argument types, one signature per name (listeners and triggers must agree exactly):
//   none:                 Popup.Show/Hide*Popup (except the ones below), ProgressBooster.ShowLevelMaxProgress
//   bool:                 Popup.ShowRankingPopup
//   int32_t:              Player.PlayerUpdateCoin, GameUI.UpdateAvatarIcon,
//                         ProgressBooster.ShowOrUpdateComboProgress
//   float:                ProgressBooster.ShowShieldProgress
//   std::string:          Popup.ShowBottomNotifyPopup
//   BoosterType:          ProgressBooster.ShowButtonBooster
//   SceneName:            SceneManager.ChangeScene
//   bool, Callback:       GameUI.ShowWarningPanel
//   BoosterType, int32_t: Player.PlayerClickUseBooster
//   int32_t ×3:           Player.PlayerUpdateExp (exp gained, requirement before, requirement after)
// The names marked "reserved" have neither publisher nor listener in the game.
#include <string_view>

namespace game::framework {

struct MessageKey {
    struct Player {
        static constexpr std::string_view PlayerUpdateExp = "Player.PlayerUpdateExp";
        static constexpr std::string_view PlayerClickUseBooster = "Player.PlayerClickUseBooster";
        static constexpr std::string_view PlayerUpdateCoin = "Player.PlayerUpdateCoin";
    };
    struct GameUI {
        static constexpr std::string_view UpdateAvatarIcon = "GameUI.UpdateAvatarIcon";
        static constexpr std::string_view ShowWarningPanel = "GameUI.ShowWarningPanel";
    };
    struct Popup {
        static constexpr std::string_view ShowSettingPopup = "Popup.ShowSettingPopup";
        static constexpr std::string_view ShowRankingPopup = "Popup.ShowRankingPopup";
        static constexpr std::string_view ShowLevelStartPopup = "Popup.ShowLevelStartPopup";
        static constexpr std::string_view ShowLevelUpPopup = "Popup.ShowLevelUpPopup";
        static constexpr std::string_view ShowLosePopup = "Popup.ShowLosePopup";
        static constexpr std::string_view ShowResultPopup = "Popup.ShowResultPopup";
        static constexpr std::string_view ShowBottomNotifyPopup = "Popup.ShowBottomNotifyPopup";
        static constexpr std::string_view ShowSharePopup = "Popup.ShowSharePopup";
        static constexpr std::string_view HideSettingPopup = "Popup.HideSettingPopup";
        static constexpr std::string_view HideRankingPopup = "Popup.HideRankingPopup";        // reserved
        static constexpr std::string_view HideLevelStartPopup = "Popup.HideLevelStartPopup";  // reserved
        static constexpr std::string_view HideLevelUpPopup = "Popup.HideLevelUpPopup";
        static constexpr std::string_view HideLosePopup = "Popup.HideLosePopup";
        static constexpr std::string_view HideResultPopup = "Popup.HideResultPopup";              // reserved
        static constexpr std::string_view HideBottomNotifyPopup = "Popup.HideBottomNotifyPopup";  // reserved
    };
    struct ProgressBooster {
        static constexpr std::string_view ShowOrUpdateComboProgress =
            "ProgressBooster.ShowOrUpdateComboProgress";
        static constexpr std::string_view ShowShieldProgress = "ProgressBooster.ShowShieldProgress";
        static constexpr std::string_view ShowLevelMaxProgress = "ProgressBooster.ShowLevelMaxProgress";
        static constexpr std::string_view ShowButtonBooster = "ProgressBooster.ShowButtonBooster";
    };
    // All reserved.
    struct Utils {
        static constexpr std::string_view CheckApplicationPauseStatus = "Utils.CheckApplicationPauseStatus";
        static constexpr std::string_view CheckBGM = "Utils.CheckBGM";
        static constexpr std::string_view CheckApplicationFocusStatus = "Utils.CheckApplicationFocusStatus";
    };
    // All reserved except ChangeScene.
    struct SceneManager {
        static constexpr std::string_view ShowLoading = "SceneManager.ShowLoading";
        static constexpr std::string_view HideLoading = "SceneManager.HideLoading";
        static constexpr std::string_view ChangeScene = "SceneManager.ChangeScene";
        static constexpr std::string_view UnloadScene = "SceneManager.UnloadScene";
        static constexpr std::string_view LoadSceneComplete = "SceneManager.LoadSceneComplete";
    };
    // Groups kept for names yet to come; they hold none today.
    struct Tracking {};
    struct Setting {};
    struct Item {};
    struct Tutorial {};
};

}  // namespace game::framework
