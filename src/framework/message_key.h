#pragma once
// Every event of the message bus, grouped by area. A name is its group, a full stop and the
// constant's own name, compared as an exact, case-sensitive string; publishers and listeners always
// use these constants, whose types say what each event carries.
// The names marked "reserved" have neither publisher nor listener in the game.
#include <cstdint>
#include <string>

#include "framework/message_event.h"
#include "framework/scene_name.h"

namespace game::rules {
// Declared, not included: the catalogue sits below the rules, and its events only carry the value.
// A definition with another underlying type fails to build wherever both are seen.
enum class BoosterType : std::int32_t;
}  // namespace game::rules

namespace game::framework {

struct MessageKey {
    struct Player {
        // The experience gained, the requirement of the level held before the gain, the requirement after it.
        static constexpr Event<std::int32_t, std::int32_t, std::int32_t> PlayerUpdateExp{
            "Player.PlayerUpdateExp"};
        // The booster to apply and its value (a shield's seconds, an experience percentage).
        static constexpr Event<rules::BoosterType, std::int32_t> PlayerClickUseBooster{
            "Player.PlayerClickUseBooster"};
        // The change of the coin balance (negative for a spending).
        static constexpr Event<std::int32_t> PlayerUpdateCoin{"Player.PlayerUpdateCoin"};
    };
    struct GameUI {
        // The player's display level.
        static constexpr Event<std::int32_t> UpdateAvatarIcon{"GameUI.UpdateAvatarIcon"};
        // Whether the boss (not a wave) is coming, and what to do once the warning has shown.
        static constexpr Event<bool, Callback> ShowWarningPanel{"GameUI.ShowWarningPanel"};
    };
    struct Popup {
        static constexpr Event<> ShowSettingPopup{"Popup.ShowSettingPopup"};
        // Whether the run's result enters the leaderboard first.
        static constexpr Event<bool> ShowRankingPopup{"Popup.ShowRankingPopup"};
        static constexpr Event<> ShowLevelStartPopup{"Popup.ShowLevelStartPopup"};
        static constexpr Event<> ShowLevelUpPopup{"Popup.ShowLevelUpPopup"};
        static constexpr Event<> ShowLosePopup{"Popup.ShowLosePopup"};
        static constexpr Event<> ShowResultPopup{"Popup.ShowResultPopup"};
        // The notice's text.
        static constexpr Event<std::string> ShowBottomNotifyPopup{"Popup.ShowBottomNotifyPopup"};
        static constexpr Event<> ShowSharePopup{"Popup.ShowSharePopup"};
        static constexpr Event<> HideSettingPopup{"Popup.HideSettingPopup"};
        static constexpr Event<> HideRankingPopup{"Popup.HideRankingPopup"};        // reserved
        static constexpr Event<> HideLevelStartPopup{"Popup.HideLevelStartPopup"};  // reserved
        static constexpr Event<> HideLevelUpPopup{"Popup.HideLevelUpPopup"};
        static constexpr Event<> HideLosePopup{"Popup.HideLosePopup"};
        static constexpr Event<> HideResultPopup{"Popup.HideResultPopup"};              // reserved
        static constexpr Event<> HideBottomNotifyPopup{"Popup.HideBottomNotifyPopup"};  // reserved
    };
    struct ProgressBooster {
        // The number of monsters killed at once.
        static constexpr Event<std::int32_t> ShowOrUpdateComboProgress{
            "ProgressBooster.ShowOrUpdateComboProgress"};
        // The shield's duration in seconds.
        static constexpr Event<float> ShowShieldProgress{"ProgressBooster.ShowShieldProgress"};
        static constexpr Event<> ShowLevelMaxProgress{"ProgressBooster.ShowLevelMaxProgress"};
        // The booster whose button to offer.
        static constexpr Event<rules::BoosterType> ShowButtonBooster{"ProgressBooster.ShowButtonBooster"};
    };
    // All reserved; no arguments until a use gives them some.
    struct Utils {
        static constexpr Event<> CheckApplicationPauseStatus{"Utils.CheckApplicationPauseStatus"};
        static constexpr Event<> CheckBGM{"Utils.CheckBGM"};
        static constexpr Event<> CheckApplicationFocusStatus{"Utils.CheckApplicationFocusStatus"};
    };
    // All reserved (no arguments) except ChangeScene.
    struct SceneManager {
        static constexpr Event<> ShowLoading{"SceneManager.ShowLoading"};
        static constexpr Event<> HideLoading{"SceneManager.HideLoading"};
        static constexpr Event<SceneName> ChangeScene{"SceneManager.ChangeScene"};
        static constexpr Event<> UnloadScene{"SceneManager.UnloadScene"};
        static constexpr Event<> LoadSceneComplete{"SceneManager.LoadSceneComplete"};
    };
    // Groups kept for names yet to come; they hold none today.
    struct Tracking {};
    struct Setting {};
    struct Item {};
    struct Tutorial {};
};

}  // namespace game::framework
