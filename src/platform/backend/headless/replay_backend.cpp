#include "platform/backend/headless/replay_backend.h"

#include "platform/render/screen.h"

namespace platform::headless {

ReplayBackend::ReplayBackend(Replay replay)
    : replay_(std::move(replay)), current_(BeforeFirstFrame(replay_.header)) {
    Screen::SetSize(replay_.header.screenWidth, replay_.header.screenHeight);
}

FrameEvents ReplayBackend::PollEvents() {
    // The headless backend's own frame start (its sound positions, its drawing of the frame); its
    // events are nobody's, the recorded ones stand in for them.
    inner_.PollEvents();
    if (next_ >= replay_.frameCount) {
        FrameEvents over = QuietFrameAfter(current_, replay_.header.fixedFrameSeconds).events;
        over.quitRequested = true;
        return over;
    }
    current_ = replay_.FrameAt(next_++, current_);
    if (current_.screenWidth != Screen::width() || current_.screenHeight != Screen::height())
        Screen::SetSize(current_.screenWidth, current_.screenHeight);
    return current_.events;
}

}  // namespace platform::headless
