#pragma once
// Notices, on the X11 video driver, the two ways the window can vanish under the program that SDL
// does not report: the window destroyed from outside (XDestroyWindow, as some window managers'
// "kill" does) and the connection to the X server closed (XKillClient, as xkill does). Xlib's own
// answer to either is to print an error and exit(1) from inside whatever call ran into it, so the
// run would end without its quit notice and nothing of it saved. While a watch lives, those errors
// about the watched window only mark it lost; the backend reads that at its next event poll and
// ends the run as it would on a close request.
//
// One watch at a time (Xlib's error handler is process-wide). Main thread.
#include <memory>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace platform::sdl {

class X11WindowWatch {
public:
    // A watch of `window`, or none when the window is not on the X11 driver.
    static std::unique_ptr<X11WindowWatch> Start(SDL_Window* window);
    // Waits for the server's answers to every request made so far, so that the errors the
    // teardown of a lost window provokes are still absorbed, then puts Xlib's previous handlers
    // back. Destroy it after the window and its renderer, before the video subsystem quits.
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    // Looks at one raw window-system event (SDL_SYSWMEVENT) for the window's destruction.
    void Notice(const SDL_SysWMmsg& message);

    // The window no longer exists, or the X server can no longer be reached.
    bool windowLost() const;
    // The connection itself is gone: no request reaches the server any more.
    bool connectionLost() const;

private:
    X11WindowWatch() = default;
};

}  // namespace platform::sdl
