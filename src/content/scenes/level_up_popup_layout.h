#pragma once
// The level-up choice's layout: a dimmed screen, a panel with a title, two upgrade cards side by side
// (coins at the left, the advertisement at the right) and "no thanks" below them.
#include <string_view>

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

// The buttons a player (or the bot) presses, by object name.
inline constexpr std::string_view kLevelUpBuyCoinsButton = "LevelUpBuyCoinsButton";
inline constexpr std::string_view kLevelUpBuyAdsButton = "LevelUpBuyAdsButton";
inline constexpr std::string_view kLevelUpNoThanksButton = "LevelUpNoThanksButton";

// Builds the popup, hidden, under the run's popup canvas.
void BuildLevelUpPopup(platform::GameObject& popupLayer);

}  // namespace content::scenes
