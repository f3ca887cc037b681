#pragma once
// For the benchmarks that run the game's flow in their own process: the frame budget they hold
// frames against and the content scene the flow is on.
#include "framework/custom_scene_manager.h"
#include "platform/core/object_finder.h"

namespace bench_support {

inline constexpr double kFrameBudgetMs = 1000.0 / 60;

// The scene the scene manager shows; None before it is there.
inline game::framework::SceneName CurrentScene() {
    auto* manager = platform::FindObjectOfType<game::framework::CustomSceneManager>();
    return manager ? manager->CurrentScene() : game::framework::SceneName::None;
}

}  // namespace bench_support
