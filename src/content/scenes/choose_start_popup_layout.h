#pragma once
// The start options' layout: a dimmed screen, a panel with a title ribbon, the offered look spinning
// in its rays with its level, the head-start button (a rewarded video) and the delayed "no thanks".
#include <string_view>

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

// The buttons a player (or the bot) presses, by object name.
inline constexpr std::string_view kStartHeadStartButton = "StartHeadStartButton";
inline constexpr std::string_view kStartNoThanksButton = "StartNoThanksButton";
// The label of the offered level ("lv 4").
inline constexpr std::string_view kStartLevelLabel = "StartLevelLabel";

// Builds the popup, hidden, under the run's popup canvas.
void BuildChooseStartPopup(platform::GameObject& popupLayer);

}  // namespace content::scenes
