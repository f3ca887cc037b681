#include "platform/backend/sdl/x11_window_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>

#include "platform/core/assert.h"
#include "platform/core/log.h"

namespace platform::sdl {
namespace {
// The GLX extension's error codes (counted from its first error) for a drawable that does not exist.
constexpr int kGlxBadDrawable = 2, kGlxBadCurrentWindow = 5, kGlxBadWindow = 12;

// Xlib's handlers take no context of their own, so what they watch lives here.
struct WatchedWindow {
    Display* display = nullptr;  // none: no watch running
    ::Window window = 0;
    int glxFirstError = -1;  // where the drawing context's own error codes start (none: no GLX)
    XErrorHandler previousErrorHandler = nullptr;
    XIOErrorHandler previousIoErrorHandler = nullptr;
    bool windowLost = false;
    bool connectionLost = false;
};

WatchedWindow& Watched() {
    static WatchedWindow watched;
    return watched;
}

void MarkWindowLost(const char* how) {
    WatchedWindow& w = Watched();
    if (!w.windowLost) LogWarning("the window was {}", how);
    w.windowLost = true;
}

// The answers of the server, and of its GLX extension, to a request on a window that does not exist.
bool SaysNoSuchWindow(const WatchedWindow& w, int code) {
    if (code == BadWindow || code == BadDrawable) return true;
    if (w.glxFirstError < 0) return false;
    const int glxCode = code - w.glxFirstError;
    return glxCode == kGlxBadDrawable || glxCode == kGlxBadWindow || glxCode == kGlxBadCurrentWindow;
}

int OnError(Display* display, XErrorEvent* error) {
    WatchedWindow& w = Watched();
    const bool aboutTheWindow = w.display && display == w.display && error->resourceid == w.window;
    // Once the window is gone, whatever else its teardown provokes about it goes the same way.
    if (aboutTheWindow && (w.windowLost || SaysNoSuchWindow(w, error->error_code))) {
        MarkWindowLost("destroyed from outside");
        return 0;
    }
    return w.previousErrorHandler ? w.previousErrorHandler(display, error) : 0;
}

int OnIoError(Display* display) {
    WatchedWindow& w = Watched();
    if (!w.display || display != w.display)
        return w.previousIoErrorHandler ? w.previousIoErrorHandler(display) : 0;
    if (!w.connectionLost) LogWarning("the connection to the X server was closed");
    w.connectionLost = true;
    MarkWindowLost("closed with its connection");
    return 0;
}

// Called by Xlib after the handler above, in place of its own exit(1).
void OnIoErrorExit(Display* display, void* /*unused*/) {
    // The display outlived its watch: end as Xlib would have.
    if (Watched().display != display) std::exit(EXIT_FAILURE);
}
}  // namespace

std::unique_ptr<X11WindowWatch> X11WindowWatch::Start(SDL_Window* window) {
    LE_ASSERT_MAIN_THREAD();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
    WatchedWindow& w = Watched();
    w = WatchedWindow{info.info.x11.display, info.info.x11.window};
    int glxOpcode = 0, glxFirstEvent = 0;
    if (!XQueryExtension(w.display, "GLX", &glxOpcode, &glxFirstEvent, &w.glxFirstError))
        w.glxFirstError = -1;
    w.previousErrorHandler = XSetErrorHandler(OnError);
    w.previousIoErrorHandler = XSetIOErrorHandler(OnIoError);
    XSetIOErrorExitHandler(w.display, OnIoErrorExit, nullptr);
    // Once the server has closed the connection, Xlib's next write must come back as the error the
    // handler above deals with, not as a SIGPIPE that ends the program before it is saved.
    std::signal(SIGPIPE, SIG_IGN);
    // The window's destruction reaches SDL's event queue only as a raw window-system event.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::unique_ptr<X11WindowWatch>(new X11WindowWatch);
}

X11WindowWatch::~X11WindowWatch() {
    WatchedWindow& w = Watched();
    if (!w.connectionLost) XSync(w.display, False);
    XSetErrorHandler(w.previousErrorHandler);
    XSetIOErrorHandler(w.previousIoErrorHandler);
    w = WatchedWindow{};
}

void X11WindowWatch::Notice(const SDL_SysWMmsg& message) {
    LE_ASSERT_MAIN_THREAD();
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == Watched().window)
        MarkWindowLost("destroyed from outside");
}

bool X11WindowWatch::windowLost() const {
    LE_ASSERT_MAIN_THREAD();
    return Watched().windowLost;
}

bool X11WindowWatch::connectionLost() const {
    LE_ASSERT_MAIN_THREAD();
    return Watched().connectionLost;
}

}  // namespace platform::sdl
