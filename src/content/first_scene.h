#pragma once
// The permanent first scene: the keeper of the work prepared ahead, the camera, the
// application-wide managers, the scene flow with its launch background and fade curtain, the
// services and, for the demo, the bot.
#include <memory>

#include "content/boot.h"
#include "content/preparation/preparation_queue.h"

namespace content::scenes {

inline constexpr const char* kFirstSceneName = "Main";

void RegisterFirstScene(const BootOptions& options,
                        std::shared_ptr<preparation::PreparationQueue> preparations);

}  // namespace content::scenes
