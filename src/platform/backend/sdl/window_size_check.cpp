#include "platform/backend/sdl/window_size_check.h"

namespace platform::sdl {

WindowSizeFix WindowSizeCheck::Switched(bool fullscreen) {
    pending_ = true;
    fullscreen_ = fullscreen;
    waited_ = 0;
    if (fullscreen || !coveredByBackend_) return WindowSizeFix::None;
    coveredByBackend_ = false;
    return WindowSizeFix::RestoreWindowed;
}

WindowSizeFix WindowSizeCheck::Step(float seconds, WindowSize believed, WindowSize real) {
    if (!pending_) return WindowSizeFix::None;
    waited_ += seconds;
    if (waited_ < kAnswerSeconds) return WindowSizeFix::None;
    pending_ = false;
    if (believed == real) return WindowSizeFix::None;
    if (!fullscreen_) return WindowSizeFix::AdoptRealSize;
    coveredByBackend_ = true;
    return WindowSizeFix::CoverDisplay;
}

}  // namespace platform::sdl
