#pragma once
// Keeps SDL's idea of the window's size true to the window after a switch between fullscreen and
// windowed. SDL takes the new size for granted the moment it asks for the switch and corrects
// itself only when the window system reports that the window changed. Without a window manager to
// carry the switch out (or with one that ignores it) nothing changes, and SDL would go on drawing
// for a size the window does not have: a full-screen picture into the small window (only its
// lower-left quarter shows) or a small one after the window covered the screen.
//
// So for a moment after each switch (kAnswerSeconds, time enough for a window manager to answer)
// the backend compares the two sizes, and then brings them together: a window that should be
// fullscreen but is not covers its display itself; a windowed one has SDL adopt its real size. A
// window the backend made cover the display it also puts back when fullscreen ends, since nobody
// else will. At most one fix per switch, so the backend never fights a window manager.
namespace platform::sdl {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

enum class WindowSizeFix {
    None,
    CoverDisplay,     // move and size the window over its whole display, past SDL
    AdoptRealSize,    // tell SDL the size the window really has
    RestoreWindowed,  // give the window back the windowed size and place it had
};

class WindowSizeCheck {
public:
    static constexpr float kAnswerSeconds = 0.25f;

    // A switch was just asked for; what to do at once (only ever RestoreWindowed).
    WindowSizeFix Switched(bool fullscreen);
    // Whether a switch still waits for its answer: the sizes reported meanwhile belong to the
    // switch, not to the player resizing the window.
    bool pending() const { return pending_; }
    // Each frame, with the real seconds since the last; the fix once kAnswerSeconds have passed
    // since the switch, None before and after.
    WindowSizeFix Step(float seconds, WindowSize believed, WindowSize real);

private:
    bool pending_ = false;
    bool fullscreen_ = false;
    bool coveredByBackend_ = false;
    float waited_ = 0;
};

}  // namespace platform::sdl
