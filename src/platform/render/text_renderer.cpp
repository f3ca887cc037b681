#include "platform/render/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/core/object.h"

namespace platform {
namespace {
// Below this text cannot be read, and rasterising it is wasted.
constexpr float kSmallestPixelSize = 1;

// Where the box's centre lies from the anchor point, by alignment, for a box `width` wide.
float CentreOffset(TextAlign align, float width) {
    switch (align) {
        case TextAlign::Left:
            return width / 2;
        case TextAlign::Right:
            return -width / 2;
        case TextAlign::Center:
            break;
    }
    return 0;
}
}  // namespace

void TextRenderer::Render(Painter& painter) {
    const Camera* camera = Camera::main();
    if (!camera || block_.text().empty()) return;
    const float ppu = camera->PixelsPerUnit();
    const float pixelsPerWorldUnit = std::abs(transform().lossyScale().y) * ppu;
    const float pixelSize = fontSize * pixelsPerWorldUnit;
    if (pixelSize < kSmallestPixelSize) return;
    TextStyle style;
    style.pixelSize = pixelSize;
    style.color = color;
    style.align = alignment;
    style.bold = bold;
    style.outlineColor = outlineColor;
    style.outlineWidth = std::max(0.0f, outlineWidth * pixelsPerWorldUnit);
    const Vector3 at = camera->WorldToScreenPoint(transform().position());
    const float outline = 2 * style.outlineWidth;
    drawnSize_ = (block_.Draw(painter, at, style) + Vector2{outline, outline}) / ppu;
}

Bounds TextRenderer::bounds() const {
    const Vector3 at = transform().position();
    return {{at.x + CentreOffset(alignment, drawnSize_.x), at.y}, drawnSize_};
}

}  // namespace platform
