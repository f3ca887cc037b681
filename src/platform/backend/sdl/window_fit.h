#pragma once
// Where a window of a wanted size opens on a screen: as asked when it fits the screen's usable
// area together with the frame the window manager puts around it (title bar, borders), else shrunk
// to fit, keeping its shape; centred in that area either way, so the title bar is never pushed off
// the top. Window coordinates, origin at the top left of the desktop.
namespace platform::sdl {

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The window manager's frame around the window's own area.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// `wantedWidth` × `wantedHeight` (the window's own area), placed within `usable`. Neither side goes
// below `minimumSide`, even on a screen too small for it.
ScreenArea FitWindow(int wantedWidth, int wantedHeight, const ScreenArea& usable, const WindowFrame& frame,
                     int minimumSide);

}  // namespace platform::sdl
