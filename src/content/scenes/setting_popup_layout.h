#pragma once
// The settings popup's layout: a panel over a dimmed screen with the music, sound and vibration
// switches, a close button and the version. Built hidden under `popupLayer` (a canvas above the
// screen); `isPauseGame` for the run's popup, which pauses the game while it is open.
#include <string>
#include <vector>

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

// The objects a bot or a test presses.
inline constexpr const char* kSettingMusicSwitchName = "MusicSwitch";
inline constexpr const char* kSettingSoundSwitchName = "SoundSwitch";
inline constexpr const char* kSettingVibrationSwitchName = "VibrationSwitch";
inline constexpr const char* kSettingCloseButtonName = "SettingCloseButton";

void BuildSettingPopup(platform::GameObject& popupLayer, bool isPauseGame);

// Every piece of art the popup loads when it is built, for a scene to have it made ahead.
std::vector<std::string> SettingPopupArt();

}  // namespace content::scenes
