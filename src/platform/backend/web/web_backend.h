#pragma once
// The browser's backend: SDL's renderer (WebGL) on the page's canvas, which the page's style
// stretches over the whole viewport. The canvas holds the viewport in device pixels, so drawing is
// sharp on high-density screens, and the portrait canvas of the game sits in it letterboxed, as in
// the desktop's window; a resize of the window or a turn of the phone fits it again. Input is the
// window's (sdl_input.h): one finger steers, a second does nothing, the mouse, Escape, Tab, Enter
// and Space. The page going to the background (SetHidden: another tab, the phone's home screen,
// the tab frozen or closed) is the application's pause notice, the window's focus its focus
// notice. While an input field wants text the page's own text field has the focus, so that a phone
// shows its on-screen keyboard, and what is typed there reaches the field.
//
// The browser owns the loop (frame_loop.h): a frame's real time is measured from one animation
// frame to the next, and nothing here ever waits. Sound opens at the first press or key of the
// player (a page may start its audio only after a gesture); until then the mixer follows the
// frames' real time. Vibrations go to the phone where the browser offers it (navigator.vibrate).
//
// A frame can be told to draw nothing (SkipDrawing): the fast fixed steps of the frame loop draw
// only the last engine frame of an animation frame. A screen capture at the end of such a frame
// draws it all the same. Where the page has WebGL 2 the browser reads and encodes the captured
// frame off the page's thread, and decodes pictures there too (page_pictures.h): the picture is
// written, or read, frames later.
#include <functional>
#include <memory>

#include "platform/engine/engine.h"

namespace platform::web {

class WebBackend final : public Backend {
public:
    // The page's canvas element, which the page styles to fill the viewport.
    static constexpr const char* kCanvasSelector = "#canvas";

    // The backend on the page's canvas, or none (a warning logged) when the browser cannot draw
    // there (no WebGL).
    static std::unique_ptr<WebBackend> Create();
    ~WebBackend() override;

    void SetEndOfFrameHandler(std::function<void()> handler);
    // A scripted pointer state for the coming frame (the autoplay bot's finger), as in the window.
    void QueuePointer(const PointerState& state);
    // The coming frames draw nothing until told otherwise (a capture still draws its frame).
    void SkipDrawing(bool skip);
    // The page went to the background (true) or came back: the next frame's pause notice.
    void SetHidden(bool hidden);
    // A screen capture or a picture is with the browser: its handler is not posted yet.
    bool PicturesPending() const;

    FrameEvents PollEvents() override;
    float FrameSeconds() override;
    void Draw() override;
    void EndOfFrame() override;

private:
    struct Impl;
    explicit WebBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::web
