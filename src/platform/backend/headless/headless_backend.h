#pragma once
// The headless backend: fixed 1/60 s frames as fast as the machine allows, a scripted primary
// pointer and no devices. Tests, simulations and the autoplay demo run on it.
#include <deque>
#include <functional>

#include "platform/engine.h"

namespace platform {

class HeadlessBackend : public Backend {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Pointer states for the coming frames, one per frame; after the queue runs out the pointer
    // stays where it was, released.
    void QueuePointer(const PointerState& state) { pointerQueue_.push_back(state); }
    // Presses at `from`, drags in `frames` even steps to `to`, and releases there.
    void QueueDrag(Vector2 from, Vector2 to, int frames);
    void PostFocus(bool focused) { pending_.focusChanges.push_back(focused); }
    void PostPause(bool paused) { pending_.pauseChanges.push_back(paused); }
    void PostQuit() { pending_.quitRequested = true; }
    // Called at the drawing step of every frame (the drawing code hooks in here).
    void SetDrawHandler(std::function<void()> handler) { drawHandler_ = std::move(handler); }
    void SetEndOfFrameHandler(std::function<void()> handler) { endOfFrameHandler_ = std::move(handler); }

    FrameEvents PollEvents() override;
    float FrameSeconds() override { return kFrameSeconds; }
    void Draw() override;
    void EndOfFrame() override;

private:
    std::deque<PointerState> pointerQueue_;
    PointerState last_;
    FrameEvents pending_;
    std::function<void()> drawHandler_;
    std::function<void()> endOfFrameHandler_;
};

}  // namespace platform
