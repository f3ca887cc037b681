#pragma once
// Stand-ins for the loading screen and the home screen: a background, a logo and the one action
// that moves the flow on, so the whole flow from launch runs; home also opens the settings.
namespace content::scenes {

inline constexpr const char* kPlayButtonName = "PlayButton";
inline constexpr const char* kFreeCoinsButtonName = "FreeCoinsButton";
inline constexpr const char* kSettingsButtonName = "SettingsButton";
// Coins the home screen's advertisement offer pays.
inline constexpr int kFreeCoinsReward = 50;

void RegisterPlaceholderScenes();

}  // namespace content::scenes
