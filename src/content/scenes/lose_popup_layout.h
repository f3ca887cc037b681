#pragma once
// The lose popup's layout: a dimmed screen, the panel with the creature's death on its portrait,
// the continue-by-advertisement button and the delayed "no thanks".
#include <string_view>

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

// Names of the objects a player (or the bot) presses.
inline constexpr std::string_view kLoseContinueButton = "LoseContinueButton";
inline constexpr std::string_view kLoseNoThanksButton = "LoseNoThanksButton";

// Builds the popup, hidden, under `popupLayer` (an object of the run's popup canvas).
void BuildLosePopup(platform::GameObject& popupLayer);

}  // namespace content::scenes
