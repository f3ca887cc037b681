#pragma once
// The permanent first scene: the camera, the application-wide managers, the scene flow with its
// launch background and fade curtain, the services and, for the demo, the bot.
#include "content/boot.h"

namespace content::scenes {

inline constexpr const char* kFirstSceneName = "Main";

void RegisterFirstScene(const BootOptions& options);

}  // namespace content::scenes
