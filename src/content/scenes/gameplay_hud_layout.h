#pragma once
// The in-run HUD laid out on its canvas (1080 x 1920 canvas units): the pause button and the coin
// panel along the top, the avatars of the current and next look with the experience bar between
// them, the combo, shield and maximum-level gauges below, the warning banner, the hit-and-danger
// flash over the whole screen, and a row of missed-booster buttons along the bottom (hidden until a
// booster drifts away). Wiring and editor values only: the behaviour is game::ui::GameplayUI.
#include <string_view>

#include "rules/booster_type.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

inline constexpr std::string_view kHudPauseButton = "PauseButton";
inline constexpr std::string_view kHudBoomButton = "BoomButton";
inline constexpr std::string_view kHudBoostExpButton = "BoostExpButton";
inline constexpr std::string_view kHudBoostLifeButton = "BoostLifeButton";
inline constexpr std::string_view kHudBoostLevelMaxButton = "BoostLevelMaxButton";
inline constexpr std::string_view kHudBoostShieldButton = "BoostShieldButton";
inline constexpr std::string_view kHudChestButton = "ChestButton";
// The name of the button that claims a missed booster of that kind (empty for None).
std::string_view HudBoosterButton(game::rules::BoosterType boosterType);

// Where the coin fly lands: the coin on the coin panel, and the experience bar.
struct HudFlyTargets {
    platform::GameObject* coinCounter = nullptr;
    platform::GameObject* expBar = nullptr;
};

// Builds the HUD on `hudCanvas` (the canvas's object; the HUD binds that canvas to the camera).
HudFlyTargets BuildGameplayHud(platform::GameObject& hudCanvas);

}  // namespace content::scenes
