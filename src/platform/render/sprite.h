#pragma once
// Images and sprites. Art made by code and .png files both become an Image (RGBA, 8 bits per
// channel, rows top to bottom); a Sprite is a region of an image with a pivot and a size in world
// units. Backends upload an image once and find it again by its id.
//
// An image's size is known from the start, but its pixels may be drawn later: an image made with
// a drawing function draws them the first time anything reads them (a painter uploading it, a
// capture, another picture copying it), so art that is loaded but never shown, as in a headless
// run that draws nothing, is never drawn. The first read draws under the image's lock: a
// preparation worker drawing ahead (Draw) and the main thread reading at the same time draw it
// once, the later one waiting for the first; afterwards a read only looks at a flag.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace platform {

class Image {
public:
    // Paints the pixels of an image, given transparent, of the size of the one it draws for.
    using Drawing = std::function<void(Image&)>;

    Image(int width, int height);  // transparent
    // Drawn by `draw` at the first read of its pixels, on whichever thread reads first.
    Image(int width, int height, Drawing draw);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    // 0xAABBGGRR as stored in memory order R, G, B, A. Each of these reads the pixels: the first
    // draws them.
    std::uint32_t* data() { return Pixels().data(); }
    const std::uint32_t* data() const { return Pixels().data(); }
    std::uint32_t& At(int x, int y) { return Pixels()[static_cast<std::size_t>(y) * width_ + x]; }
    std::uint32_t At(int x, int y) const { return Pixels()[static_cast<std::size_t>(y) * width_ + x]; }
    // Draws the pixels now unless they are drawn already (or being drawn: then it waits). Any
    // thread; drawing ahead of the first frame that shows the image.
    void Draw() const { Pixels(); }
    // True once the pixels are there to read without drawing (always for an image made without a
    // drawing function).
    bool isDrawn() const { return drawn_.load(std::memory_order_acquire); }
    // Lets go of the pixels of an image made with a drawing function, which the next read draws
    // again, the same: a picture drawn ahead that is not going to be shown gives its memory back.
    // Nothing for an image without a drawing function or with its pixels released. Main thread,
    // while no other thread holds its pixels.
    void Undraw();
    // After changing pixels: backends upload the image again.
    void MarkChanged() { ++version_; }
    // Lets go of the pixels, keeping the size, id and version, for the painter that holds the
    // picture elsewhere for as long as the image lives (a window's texture). The pixels must not
    // be read or changed afterwards, and no other painter can draw the image. Main thread.
    void ReleasePixels();
    // False once the pixels are released (true while they are still to be drawn).
    bool hasPixels() const { return !released_; }
    std::uint64_t version() const { return version_; }

    static std::uint32_t Pack(Color c);
    static Color Unpack(std::uint32_t pixel);

private:
    std::vector<std::uint32_t>& Pixels() const {
        if (!isDrawn()) DrawOnce();
        return pixels_;
    }
    void DrawOnce() const;

    int width_, height_;
    std::uint64_t id_;
    std::uint64_t version_ = 0;
    bool released_ = false;
    Drawing draw_;
    mutable std::mutex drawing_;
    mutable std::atomic<bool> drawn_;
    mutable std::vector<std::uint32_t> pixels_;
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
    // Draws the image's pixels.
    void MakeReady() const override { image_->Draw(); }
    bool IsReady() const override { return image_->isDrawn(); }

private:
    std::shared_ptr<Image> image_;
    Rect rect_;
    float pixelsPerUnit_;
    Vector2 pivot_;
};

}  // namespace platform
