#pragma once
// Where the portrait canvas sits in a window of any shape: as large as fits, centred, the rest
// left as bars. Also maps window output pixels (origin top left) to canvas pixels (origin lower
// left); points in the bars map outside the canvas.
#include "platform/core/math.h"

namespace platform::sdl {

struct Letterbox {
    int x = 0, y = 0;           // top-left corner in output pixels
    int width = 1, height = 1;  // the canvas in output pixels

    // The canvas of aspect `aspect` (width / height) inside an output of the given size.
    static Letterbox Fit(int outputWidth, int outputHeight, float aspect);
    Vector2 ToCanvas(Vector2 outputPixel) const;
};

}  // namespace platform::sdl
