#pragma once
// Turns what happens to the window into the application's focus and pause notices, as a phone
// reports them: focus follows the window's input focus, and the application counts as paused
// while the window is minimised or not in front. Each notice is sent only when the state changes.
#include "platform/engine/engine.h"

namespace platform::sdl {

class WindowNotices {
public:
    void FocusChanged(bool focused, FrameEvents& events);
    void MinimisedChanged(bool minimised, FrameEvents& events);
    bool minimised() const { return minimised_; }

private:
    void UpdatePause(FrameEvents& events);

    bool focused_ = true;
    bool minimised_ = false;
    bool paused_ = false;
};

}  // namespace platform::sdl
