#include "platform/ui/rect_mask.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void RectMask::OnCreate() {
    RectTransform::Of(gameObject());
}

Rect RectMask::screenRect() const {
    const auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->screenRect() : Rect{};
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that just touch count as apart: spans 0 to 10 and 10 to 20 give x0 = x1 = 10.
    if (x1 <= x0 || y1 <= y0) return {a.x, a.y, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform::ui
