#pragma once
// The art each screen shows as it opens, so that it can be made before the screen is built: a
// screen whose art is ready opens without a long first frame. A scene description that starts
// showing a new piece of art adds its path here.
#include <string>
#include <vector>

#include "framework/scene_name.h"

namespace content::scenes {

// What the first scene shows: the launch background, and the notice strip when a notice opens it.
std::vector<std::string> LaunchArt();
// What the content scene shows in its first frame (none for SceneName::None).
std::vector<std::string> SceneArt(game::framework::SceneName scene);

}  // namespace content::scenes
