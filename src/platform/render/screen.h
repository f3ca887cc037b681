#pragma once
// The screen (window or headless surface) in pixels. The backend sets it; portrait by default:
// 1080×1920 headless, a 540×960 window. In a window it is the letterboxed portrait canvas, not the
// whole window.
namespace platform {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080, kDefaultHeight = 1920;
    // The longest side a window or screen may have, whoever names it (an option, a replay).
    static constexpr int kLargestSide = 16384;

    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height);
    static void Reset();

private:
    static inline int width_ = kDefaultWidth, height_ = kDefaultHeight;
};

}  // namespace platform
