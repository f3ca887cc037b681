#pragma once
// Where a world-space rectangle of a renderer lands: the rectangle of `size` world units with its
// pivot at the object's position, scaled by the object's scale and turned by its rotation. Shared
// by the world renderers so that drawing and bounds agree.
#include "platform/render/camera.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {

struct WorldQuad {
    Vector2 position;  // world position of the pivot
    Vector2 size;      // world size after scale (never negative)
    Vector2 pivot;     // 0..1 from the lower left, mirrored when flipped
    float rotation = 0;
    bool mirrored = false;  // the scale's x is negative

    static WorldQuad Of(const Transform& transform, Vector2 unscaledSize, Vector2 pivot);
    Bounds bounds() const;
    // The rectangle in screen pixels (before rotation about `pivot`) through the camera.
    Rect ScreenRect(const Camera& camera) const;
    // Wholly outside the screen, even turned.
    static bool OffScreen(const Rect& screenRect);
};

}  // namespace platform
