/*
 * Computes the largest centred box of a given aspect inside an output, and converts output pixels
 * to that box's coordinates.
 */
#include "platform/backend/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, float aspect) {
    // At least 1, so the ratio below never divides by zero.
    outputWidth = std::max(outputWidth, 1);
    outputHeight = std::max(outputHeight, 1);
    Letterbox box;
    // Output wider than the canvas: height is the limit. 1000x500 at aspect 0.5 gives 250x500 with
    // x = 375.
    if (static_cast<float>(outputWidth) / static_cast<float>(outputHeight) > aspect) {
        box.height = outputHeight;
        box.width = std::clamp(static_cast<int>(std::lround(outputHeight * aspect)), 1, outputWidth);
    } else {
        box.width = outputWidth;
        box.height = std::clamp(static_cast<int>(std::lround(outputWidth / aspect)), 1, outputHeight);
    }
    box.x = (outputWidth - box.width) / 2;
    box.y = (outputHeight - box.height) / 2;
    return box;
}

Vector2 Letterbox::ToCanvas(Vector2 outputPixel) const {
    // Flips y: with that box, output (375, 0) becomes (0, 500).
    return {outputPixel.x - static_cast<float>(x),
            static_cast<float>(height) - (outputPixel.y - static_cast<float>(y))};
}

}  // namespace platform::sdl
