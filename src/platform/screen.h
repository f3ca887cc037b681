#pragma once
// The screen (window or headless surface) in pixels. The backend sets it; portrait by default:
// 1080×1920 headless, a 540×960 window.
namespace platform {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    static inline int width_ = 1080, height_ = 1920;
};

}  // namespace platform
