#pragma once
// The result popup's layout: the panel with the level reached, the portrait, the best combo, the
// reward, the multiplier bar with its sweeping pointer and the bonus button, share and the delayed
// "no thanks".
#include <string_view>

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

// Names of the objects a player (or the bot) presses.
inline constexpr std::string_view kResultBonusButton = "ResultBonusButton";
inline constexpr std::string_view kResultNoThanksButton = "ResultNoThanksButton";
inline constexpr std::string_view kResultShareButton = "ResultShareButton";

// Builds the popup, hidden, under `popupLayer` (an object of the run's popup canvas).
// Returns the popup's content (the share card hands the coin panel back to it).
platform::GameObject& BuildResultPopup(platform::GameObject& popupLayer);

}  // namespace content::scenes
