#pragma once
// The permanent first scene: the keeper of the work prepared ahead, the camera, the
// application-wide managers, the scene flow with its launch background and fade curtain, the
// services and, for the demo, the bot. It sits beside Boot rather than with the other scenes: the
// bot plays through those scenes' layouts, so only what is above them all may put it in a scene.
#include <memory>

#include "content/boot.h"
#include "content/preparation/preparation_queue.h"

namespace content {

inline constexpr const char* kFirstSceneName = "Main";

void RegisterFirstScene(const BootOptions& options,
                        std::shared_ptr<preparation::PreparationQueue> preparations);

}  // namespace content
