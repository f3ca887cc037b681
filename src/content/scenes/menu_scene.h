#pragma once
// The home scene: background, the animated logo, the coin balance, play, settings and the
// leaderboard, the version, and above them the home screen's popup canvas.
#include <string_view>

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

// The buttons a player (or the bot) presses, by object name.
inline constexpr std::string_view kMenuPlayButton = "MenuPlayButton";
inline constexpr std::string_view kMenuSettingsButton = "MenuSettingsButton";
inline constexpr std::string_view kMenuRankButton = "MenuRankButton";
// The label of the coin balance.
inline constexpr std::string_view kMenuCoinLabel = "MenuCoinLabel";

void RegisterMenuScene();

}  // namespace content::scenes
