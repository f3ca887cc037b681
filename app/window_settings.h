#pragma once
// The window's size and fullscreen switch, kept in the stored settings from one launch to the
// next. What the command line says (--window, --fullscreen) goes before what is stored; a stored
// size that no window could have is ignored. Main thread only, once the store is open.
#include <string_view>

#include "app/options.h"
#include "platform/backend/sdl/sdl_backend.h"

namespace app {

class WindowSettings {
public:
    static constexpr std::string_view kWidthKey = "WindowWidth";
    static constexpr std::string_view kHeightKey = "WindowHeight";
    static constexpr std::string_view kFullscreenKey = "WindowFullscreen";  // a flag: 1 when set

    // The placement to open with.
    static platform::sdl::WindowPlacement Load(const Options& options);
    static void Save(const platform::sdl::WindowPlacement& placement);
};

}  // namespace app
