/*
 * One scale factor, capped at 1, shrinks both sides alike, and the result is then centred together
 * with its frame.
 */
#include "platform/backend/sdl/window_fit.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

ScreenArea FitWindow(int wantedWidth, int wantedHeight, const ScreenArea& usable, const WindowFrame& frame,
                     int minimumSide) {
    wantedWidth = std::max(wantedWidth, minimumSide);
    wantedHeight = std::max(wantedHeight, minimumSide);
    const int roomWidth = std::max(usable.width - frame.left - frame.right, minimumSide);
    const int roomHeight = std::max(usable.height - frame.top - frame.bottom, minimumSide);
    // Wanting 1080x1920 in a room of 1920x1050 gives min(1, 1.78, 0.547), so the window becomes
    // 590x1050.
    const double scale = std::min({1.0, static_cast<double>(roomWidth) / wantedWidth,
                                   static_cast<double>(roomHeight) / wantedHeight});
    // Whole pixels that never poke out of the room, though the scale's last digit may be off.
    constexpr double kRoundingSlack = 1e-6;
    ScreenArea window;
    // Without the slack, a product such as 1049.9999999 would be floored to 1049, one pixel short.
    window.width = std::max(static_cast<int>(std::floor(wantedWidth * scale + kRoundingSlack)), minimumSide);
    window.height = std::max(static_cast<int>(std::floor(wantedHeight * scale + kRoundingSlack)), minimumSide);
    const int outerWidth = window.width + frame.left + frame.right;
    const int outerHeight = window.height + frame.top + frame.bottom;
    // When the framed window is wider than the area, the offset stops at 0 and the frame starts at
    // the area's left edge.
    window.x = usable.x + std::max((usable.width - outerWidth) / 2, 0) + frame.left;
    window.y = usable.y + std::max((usable.height - outerHeight) / 2, 0) + frame.top;
    return window;
}

}  // namespace platform::sdl
