#include "platform/render/shape_renderer.h"

#include <cmath>
#include <memory>

#include "platform/render/sprite.h"
#include "platform/render/world_quad.h"

namespace platform {
namespace {
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr int kDiscPixels = 256;

// A white disc with a soft one-pixel rim, tinted per shape when drawn.
const Sprite& Disc() {
    static const std::shared_ptr<Sprite> disc = [] {
        auto image = std::make_shared<Image>(kDiscPixels, kDiscPixels);
        const float radius = kDiscPixels / 2.0f;
        for (int y = 0; y < kDiscPixels; ++y)
            for (int x = 0; x < kDiscPixels; ++x) {
                const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
                image->At(x, y) = Image::Pack(Color::White().WithAlpha(Clamp01(radius - d)));
            }
        return std::make_shared<Sprite>(std::move(image));
    }();
    return *disc;
}
}  // namespace

void ShapeRenderer::Render(Painter& painter) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const WorldQuad quad = WorldQuad::Of(transform(), size, kCentre);
    const Rect rect = quad.ScreenRect(*camera);
    if (WorldQuad::OffScreen(rect)) return;
    if (shape == ShapeKind::Rectangle)
        painter.FillRect(rect, color, quad.rotation, quad.pivot);
    else
        painter.DrawSprite(Disc(), rect, color, quad.rotation, quad.pivot);
}

Bounds ShapeRenderer::bounds() const {
    return WorldQuad::Of(transform(), size, kCentre).bounds();
}

}  // namespace platform
