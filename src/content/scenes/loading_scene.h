#pragma once
// The loading scene: the launch background, the logo, the "Loading..." caption and the bar that the
// loading screen fills before it asks for the home scene.
namespace content::scenes {

void RegisterLoadingScene();

}  // namespace content::scenes
