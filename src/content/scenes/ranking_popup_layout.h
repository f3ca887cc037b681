#pragma once
// The leaderboard popup's layout: a dimmed screen, the panel with its title, the picker of the
// player's flag, the list of the board's rows with the floating copy of the player's row above it,
// the confetti, and the close button. BuildRankingPopup builds it, hidden, under a popup layer (an
// object of a canvas over the screen); the popup then answers "Popup.ShowRankingPopup".
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

inline constexpr std::string_view kRankingPopupName = "RankingPopup";
inline constexpr std::string_view kRankingCloseButton = "RankingClose";
inline constexpr std::string_view kRankingFlagLeftButton = "RankingFlagLeft";
inline constexpr std::string_view kRankingFlagRightButton = "RankingFlagRight";

void BuildRankingPopup(platform::GameObject& popupLayer);
// Every piece of art the popup shows, to be made before its screen opens.
std::vector<std::string> RankingPopupArt();

}  // namespace content::scenes
