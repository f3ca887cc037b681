#include "platform/render/world_quad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/screen.h"

namespace platform {
namespace {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}

WorldQuad WorldQuad::Of(const Transform& transform, Vector2 unscaledSize, Vector2 pivot) {
    const Vector3 scale = transform.lossyScale();
    WorldQuad quad;
    quad.position = transform.position();
    quad.size = {std::abs(unscaledSize.x * scale.x), std::abs(unscaledSize.y * scale.y)};
    quad.mirrored = scale.x < 0;
    quad.pivot = {quad.mirrored ? 1 - pivot.x : pivot.x, scale.y < 0 ? 1 - pivot.y : pivot.y};
    quad.rotation = transform.rotation();
    return quad;
}

Bounds WorldQuad::bounds() const {
    const float radians = rotation * kDegreesToRadians;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
    const std::array<Vector2, 4> corners{Vector2{left, bottom}, Vector2{left + size.x, bottom},
                                         Vector2{left + size.x, bottom + size.y},
                                         Vector2{left, bottom + size.y}};
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (const Vector2& c : corners) {
        const Vector2 p{position.x + c.x * cosA - c.y * sinA, position.y + c.x * sinA + c.y * cosA};
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {(low + high) / 2, high - low};
}

Rect WorldQuad::ScreenRect(const Camera& camera) const {
    const Vector3 at = camera.WorldToScreenPoint(position);
    const float ppu = camera.PixelsPerUnit();
    const float w = size.x * ppu, h = size.y * ppu;
    return {at.x - pivot.x * w, at.y - pivot.y * h, w, h};
}

bool WorldQuad::OffScreen(const Rect& r) {
    // Turned about any point inside it, the rectangle stays within its diagonal of that point.
    const float reach = std::hypot(r.width, r.height);
    return r.x + r.width + reach < 0 || r.y + r.height + reach < 0 ||
           r.x - reach > static_cast<float>(Screen::width()) ||
           r.y - reach > static_cast<float>(Screen::height());
}

}  // namespace platform
