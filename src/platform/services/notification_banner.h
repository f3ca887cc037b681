#pragma once
// A banner at the top of the screen showing the notifications that were delivered while the
// game was in the background, one after another, each for kShowSeconds of real time, once the
// application is in front again. Not modal: the game goes on under it. Main thread.
#include <deque>
#include <string>

#include "platform/services/service_overlay.h"

namespace platform::services {

class NotificationBanner : public Renderer {
public:
    static constexpr float kShowSeconds = 4.0f;
    static constexpr int kSortingOrder = ServiceOverlay::kSortingOrder - 1;

    // Queues a notice on the one banner, making it when it is missing.
    static void Enqueue(std::string title, std::string text);
    // Takes every notice off the banner, if there is one.
    static void WithdrawAll();
    static NotificationBanner* instance();

    NotificationBanner() { sortingOrder = kSortingOrder; }
    RenderLayer layer() const override { return RenderLayer::Interface; }
    void OnApplicationPause(bool paused) override { paused_ = paused; }
    void Update() override;
    void Render(Painter& painter) override;

    bool showing() const { return !queue_.empty() && !paused_; }
    const std::deque<std::pair<std::string, std::string>>& queue() const { return queue_; }

private:
    std::deque<std::pair<std::string, std::string>> queue_;  // title, text; the front shows
    float shownSeconds_ = 0;
    bool paused_ = false;
};

}  // namespace platform::services
