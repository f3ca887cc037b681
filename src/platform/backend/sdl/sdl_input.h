#pragma once
// The pointer, keys and typed text among a window's SDL events, as a frame's events: the mouse and
// the first finger as the primary pointer (one finger steers: the first that goes down, until it
// lifts; the others do nothing, and neither does the mouse while a finger is down or SDL's mouse
// made up from a touch), Escape, Tab, Enter, Space and F11 as keys (Tab, Enter and Space are left
// to a text field being typed in, which gets Backspace and Enter as edits), and scripted pointer
// states (the autoplay bot's finger) in place of the pointer in the frames they are queued for.
// Shared by the desktop's window and the browser's page. Main thread only.
#include <SDL.h>

#include <deque>

#include "platform/backend/sdl/letterbox.h"
#include "platform/engine/engine.h"

namespace platform::sdl {

class SdlInput {
public:
    // Where the canvas sits in the window's output (the renderer's pixels): window coordinates
    // times `pointScale` are output pixels. SDL's renderer makes a finger's position a fraction of
    // its viewport (`fingerArea`, in output pixels; empty: the whole output of the given size),
    // clamped to its edges.
    struct Placement {
        Letterbox canvas;
        float pointScale = 1;
        int outputWidth = 1, outputHeight = 1;
        SDL_Rect fingerArea{0, 0, 0, 0};
    };

    // Before the frame's events: nothing has gone down or up yet. Typed text flows only while an
    // input field asks for it (as a phone shows its keyboard).
    void BeginFrame();
    // Takes the event when it is input (true); other events are the caller's. The mouse entering
    // or leaving the window is seen here too, and left to the caller as well.
    bool Handle(const SDL_Event& event, const Placement& placement, FrameEvents& events);
    // After the frame's events: the pointer and the keys into `events`, a scripted state in place of
    // the pointer when one is queued.
    void EndFrame(FrameEvents& events);

    // A scripted pointer state for the coming frame, one per frame: the game sees it instead of the
    // mouse and the touch screen, which are followed on as ever and count again in the first frame
    // without one.
    void QueuePointer(const PointerState& state) { scripted_.push_back(state); }

private:
    PointerState pointer_;  // as the last frame left it
    PointerState frame_;    // this frame's, until EndFrame
    std::deque<PointerState> scripted_;
    KeyboardState keyboard_;
    bool mouseHeld_ = false;
    bool mouseInside_ = false;
    bool fingerLast_ = false;  // the last pointer input came from a finger, not the mouse
    bool fingerHeld_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace platform::sdl
