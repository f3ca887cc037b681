#pragma once
// RectMask: clips the drawing of its object's descendants to the object's rectangle on screen
// (the axis-aligned bounds when turned), and stops the pointer from hitting them outside it.
// Masks inside masks clip to the overlap. A scroll area's viewport carries one.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform::ui {

class RectMask : public Component {
public:
    void OnCreate() override;
    // The clip rectangle in screen pixels.
    Rect screenRect() const;
};

// The overlap of two rectangles (empty, at a's corner, when they do not meet).
Rect Intersect(Rect a, Rect b);

}  // namespace platform::ui
