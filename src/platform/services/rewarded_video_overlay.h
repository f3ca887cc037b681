#pragma once
// The house network's "rewarded video": a full-screen advertisement over the game for
// kVideoSeconds of real time (it plays while the game's time scale is 0), with a countdown and
// a close button. It ends once: watched through when the countdown reaches zero, not watched
// when the close button (or Escape) is pressed first. Closed early, it says on screen that no
// reward comes ("No reward") and stays kClosedNoticeSeconds for the player to read it; then it reports the
// outcome and destroys its object. While the application is in the background the video stands
// still.
#include <functional>

#include "platform/services/service_overlay.h"

namespace platform::services {

class RewardedVideoOverlay : public ServiceOverlay {
public:
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr float kClosedNoticeSeconds = 1.2f;

    // Called once, on the main thread, with true when the video was watched through.
    std::function<void(bool watched)> onFinished;

    float remainingSeconds() const { return remaining_; }
    // Closed before its end: the notice shows until the overlay goes.
    bool closedEarly() const { return closedEarly_; }
    // The close button, in screen pixels.
    static Rect CloseButtonRect();

    void Update() override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }
    void Render(Painter& painter) override;

private:
    void Finish(bool watched);

    float remaining_ = kVideoSeconds;
    float playedSeconds_ = 0;
    float noticeLeft_ = kClosedNoticeSeconds;
    bool paused_ = false;
    bool closedEarly_ = false;
    bool finished_ = false;
};

}  // namespace platform::services
