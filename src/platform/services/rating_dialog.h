#pragma once
// The in-game rating dialog standing in for the store's: five stars and "Not now". A tap on a
// star or on "Not now" (or Escape) closes it and reports the stars given (0 for "Not now"). Modal while it
// shows; it runs on real time like every service overlay.
#include <functional>

#include "platform/services/service_overlay.h"

namespace platform::services {

class RatingDialog : public ServiceOverlay {
public:
    static constexpr int kStars = 5;

    std::function<void(int stars)> onClosed;

    // Hit areas in screen pixels; stars counted from 1.
    static Rect StarRect(int star);
    static Rect NotNowRect();

    void Update() override;
    void Render(Painter& painter) override;

private:
    void Close(int stars);
    bool closed_ = false;
};

}  // namespace platform::services
