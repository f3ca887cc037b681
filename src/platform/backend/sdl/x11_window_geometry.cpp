#include "platform/backend/sdl/x11_window_geometry.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform::sdl {
namespace {

std::optional<SDL_SysWMinfo> X11InfoOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return info;
}

}  // namespace

std::optional<WindowSize> X11WindowSize(SDL_Window* window) {
    const auto info = X11InfoOf(window);
    if (!info) return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info->info.x11.display, info->info.x11.window, &attributes) == 0)
        return std::nullopt;
    return WindowSize{attributes.width, attributes.height};
}

bool X11MoveResizeWindow(SDL_Window* window, const ScreenArea& area) {
    const auto info = X11InfoOf(window);
    if (!info || area.width <= 0 || area.height <= 0) return false;
    XMoveResizeWindow(info->info.x11.display, info->info.x11.window, area.x, area.y,
                      static_cast<unsigned>(area.width), static_cast<unsigned>(area.height));
    XFlush(info->info.x11.display);
    return true;
}

}  // namespace platform::sdl
