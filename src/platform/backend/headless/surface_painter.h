#pragma once
// A painter on a software surface in memory: SDL's software renderer driving the same drawing
// code as the window, with no display needed. Headless screenshots and tests draw here and read
// the pixels back. A screen larger than kLargestPixels is drawn scaled down to fit them: SDL's
// software renderer miscounts the texture coordinates of large turned images on a large surface
// (a screen of 2052 × 3648 crashed it), and a surface of a huge screen would not fit in memory.
// Main thread only.
#include <cstddef>
#include <memory>

#include "platform/core/math.h"
#include "platform/render/painter.h"
#include "platform/render/screen_capture.h"

namespace platform::headless {

class SurfacePainter {
public:
    // The most pixels a surface has: a phone's 1440 × 2560, well below where the renderer fails.
    static constexpr long long kLargestPixels = 1440LL * 2560;

    // A painter of a screen of width × height pixels (at least 1 × 1), cleared to black; its
    // surface is as large, or scaled down to kLargestPixels.
    SurfacePainter(int width, int height);
    ~SurfacePainter();
    SurfacePainter(const SurfacePainter&) = delete;
    SurfacePainter& operator=(const SurfacePainter&) = delete;

    // The screen's size, which the painter's coordinates count in.
    int width() const;
    int height() const;
    Painter& painter();
    // See SdlPainter::DropCaches and LimitTextures.
    void DropCaches();
    void LimitTextures(std::size_t bytes);
    // The whole surface, rows top to bottom: the screen, scaled down where it had to be.
    RgbImage ReadPixels() const;
    // The pixel under screen point (x, y), counted like the painter's coordinates (origin at the
    // lower left).
    Color PixelAt(int x, int y) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::headless
