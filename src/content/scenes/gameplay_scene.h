#pragma once
// The play field: its background (which the camera fits), the camera controller with its spawn
// points, the pools, the spawn director with its packages, the creature with its collider, overlays,
// level label and life bar; over it the HUD, the touch hint, the run's popups (the settings among
// them, paused while open) and the coin fly.
// Needs the play-field templates registered.
namespace content::scenes {

void RegisterGameplayScene();

}  // namespace content::scenes
