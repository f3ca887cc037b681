#include "platform/render/sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {
namespace {
std::atomic<std::uint64_t> nextImageId{1};

std::uint32_t ToByte(float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Image::Image(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(nextImageId++),
      drawn_(true),
      pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

Image::Image(int width, int height, Drawing draw)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(nextImageId++),
      draw_(std::move(draw)),
      drawn_(false) {}

void Image::DrawOnce() const {
    std::scoped_lock lock(drawing_);
    if (drawn_.load(std::memory_order_relaxed)) return;  // drawn by the thread this one waited for
    // A drawing that throws leaves the image undrawn, for the next read to try again.
    Image canvas(width_, height_);
    if (draw_) draw_(canvas);
    pixels_ = std::move(canvas.pixels_);
    drawn_.store(true, std::memory_order_release);
}

void Image::Undraw() {
    std::scoped_lock lock(drawing_);
    if (!draw_ || released_) return;
    std::vector<std::uint32_t>().swap(pixels_);
    drawn_.store(false, std::memory_order_release);
}

void Image::ReleasePixels() {
    std::scoped_lock lock(drawing_);
    // An image released before it was ever read is never drawn.
    draw_ = nullptr;
    drawn_.store(true, std::memory_order_release);
    std::vector<std::uint32_t>().swap(pixels_);
    released_ = true;
}

std::uint32_t Image::Pack(Color c) {
    return ToByte(c.r) | (ToByte(c.g) << 8) | (ToByte(c.b) << 16) | (ToByte(c.a) << 24);
}

Color Image::Unpack(std::uint32_t p) {
    return {(p & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, ((p >> 24) & 0xFF) / 255.0f};
}

Sprite::Sprite(std::shared_ptr<Image> image, float pixelsPerUnit, Vector2 pivot)
    : Sprite(image, Rect{0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())}, pixelsPerUnit,
             pivot) {}

Sprite::Sprite(std::shared_ptr<Image> image, Rect pixelRect, float pixelsPerUnit, Vector2 pivot)
    : image_(std::move(image)), rect_(pixelRect), pixelsPerUnit_(pixelsPerUnit), pivot_(pivot) {}

}  // namespace platform
