#pragma once
// The window's geometry as the X server has it, for when SDL's own idea of it has gone wrong
// (window_size_check.h). Both answer "not on X11" on any other video driver. Main thread.
#include <optional>

#include "platform/backend/sdl/window_fit.h"
#include "platform/backend/sdl/window_size_check.h"

struct SDL_Window;

namespace platform::sdl {

// The window's size on the X server, or none off X11.
std::optional<WindowSize> X11WindowSize(SDL_Window* window);
// Moves and sizes the window on the X server directly: SDL ignores a size asked for while it
// counts the window as fullscreen. False off X11.
bool X11MoveResizeWindow(SDL_Window* window, const ScreenArea& area);

}  // namespace platform::sdl
