#pragma once
// Images and sprites. Art made by code and .png files both become an Image (RGBA, 8 bits per
// channel, rows top to bottom); a Sprite is a region of an image with a pivot and a size in world
// units. Backends upload an image once and find it again by its id.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace platform {

class Image {
public:
    Image(int width, int height);  // transparent
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    // 0xAABBGGRR as stored in memory order R, G, B, A.
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    std::uint32_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // After changing pixels: backends upload the image again.
    void MarkChanged() { ++version_; }
    // Lets go of the pixels, keeping the size, id and version, for the painter that holds the
    // picture elsewhere for as long as the image lives (a window's texture). The pixels must not
    // be read or changed afterwards, and no other painter can draw the image.
    void ReleasePixels();
    // False once the pixels are released.
    bool hasPixels() const { return !pixels_.empty(); }
    std::uint64_t version() const { return version_; }

    static std::uint32_t Pack(Color c);
    static Color Unpack(std::uint32_t pixel);

private:
    int width_, height_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
    std::vector<std::uint32_t> pixels_;
};

class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    explicit Sprite(std::shared_ptr<Image> image, float pixelsPerUnit = kDefaultPixelsPerUnit, Vector2 pivot = {0.5f, 0.5f});
    Sprite(std::shared_ptr<Image> image, Rect pixelRect, float pixelsPerUnit, Vector2 pivot);

    const std::shared_ptr<Image>& image() const { return image_; }
    Rect pixelRect() const { return rect_; }  // in image pixels, origin at the top left
    Vector2 pivot() const { return pivot_; }  // 0..1 of the rect, from the lower left
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units at scale 1.
    Vector2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

private:
    std::shared_ptr<Image> image_;
    Rect rect_;
    float pixelsPerUnit_;
    Vector2 pivot_;
};

}  // namespace platform
