#pragma once
// A painter on a software surface in memory: SDL's software renderer driving the same drawing
// code as the window, with no display needed. Headless screenshots and tests draw here and read
// the pixels back. Main thread only.
#include <cstddef>
#include <memory>

#include "platform/core/math.h"
#include "platform/render/painter.h"
#include "platform/render/screen_capture.h"

namespace platform::headless {

class SurfacePainter {
public:
    // A surface of width × height pixels (at least 1 × 1), cleared to black.
    SurfacePainter(int width, int height);
    ~SurfacePainter();
    SurfacePainter(const SurfacePainter&) = delete;
    SurfacePainter& operator=(const SurfacePainter&) = delete;

    int width() const;
    int height() const;
    Painter& painter();
    // See SdlPainter::DropCaches and LimitTextures.
    void DropCaches();
    void LimitTextures(std::size_t bytes);
    // The whole surface, rows top to bottom.
    RgbImage ReadPixels() const;
    // One pixel, counted like the painter's coordinates (origin at the lower left).
    Color PixelAt(int x, int y) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::headless
