#pragma once
// A headless backend that plays a recorded run back (see replay_file.h): each frame reports the
// recorded events and real seconds, and sets the screen to the recorded size, so that the game
// goes through the frames it went through when it was recorded, in a window or not. It draws as
// the headless backend does (on demand, for screen captures). Once the recorded frames are over it
// asks to quit.
#include <functional>

#include "platform/backend/headless/headless_backend.h"
#include "platform/replay/replay_file.h"

namespace platform::headless {

class ReplayBackend final : public Backend {
public:
    // Sets the screen to the recorded one at once: the game is built on it before the first frame.
    explicit ReplayBackend(Replay replay);

    const Replay& replay() const { return replay_; }
    int framesPlayed() const { return next_; }
    void SetEndOfFrameHandler(std::function<void()> handler) {
        inner_.SetEndOfFrameHandler(std::move(handler));
    }

    FrameEvents PollEvents() override;
    float FrameSeconds() override { return current_.seconds; }
    void Draw() override { inner_.Draw(); }
    void EndOfFrame() override { inner_.EndOfFrame(); }

private:
    Replay replay_;
    HeadlessBackend inner_;
    ReplayFrame current_;
    int next_ = 0;
};

}  // namespace platform::headless
