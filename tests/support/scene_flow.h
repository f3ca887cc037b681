#pragma once
// The game's scene flow, seen from a test: which content scene shows, and a named button's click.
#include <string_view>

#include "framework/scene_name.h"

namespace testing_support {

// The content scene the scene flow shows now; None before the flow exists.
game::framework::SceneName CurrentScene();
// Runs the click of the first button named `name`; a test failure when there is none.
void InvokeButton(std::string_view name);

}  // namespace testing_support
