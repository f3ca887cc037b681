#pragma once
// The play field: its background (which the camera fits), the camera controller with its spawn
// points, the pools, the spawn director with its packages, the creature with its collider, overlays,
// level label and life bar, the touch hint, and the stand-ins that start a run and end it until the
// HUD and the popups exist; the settings popup, paused while open, with a pause button to open it.
// Needs the play-field templates registered.
namespace content::scenes {

inline constexpr const char* kPauseButtonName = "PauseButton";

void RegisterGameplayScene();

}  // namespace content::scenes
