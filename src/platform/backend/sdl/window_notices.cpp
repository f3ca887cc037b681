/*
 * Keeps the last known window state and appends a notice to the frame's events only when a value
 * flips.
 */
#include "platform/backend/sdl/window_notices.h"

namespace platform::sdl {

void WindowNotices::FocusChanged(bool focused, FrameEvents& events) {
    if (focused != focused_) events.focusChanges.push_back(focused_ = focused);
    UpdatePause(events);
}

void WindowNotices::MinimisedChanged(bool minimised, FrameEvents& events) {
    minimised_ = minimised;
    UpdatePause(events);
}

// Losing focus and then being minimised yields one pause; it ends only once both are undone.
void WindowNotices::UpdatePause(FrameEvents& events) {
    const bool paused = minimised_ || !focused_;
    if (paused != paused_) events.pauseChanges.push_back(paused_ = paused);
}

}  // namespace platform::sdl
