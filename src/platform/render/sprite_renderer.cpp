#include "platform/render/sprite_renderer.h"

#include "platform/render/world_quad.h"

namespace platform {
namespace {
// flipX mirrors the sprite about its pivot, as a negative x scale does.
WorldQuad QuadOf(const Transform& transform, const Sprite& sprite, bool flipX) {
    Vector2 pivot = sprite.pivot();
    if (flipX) pivot.x = 1 - pivot.x;
    return WorldQuad::Of(transform, sprite.worldSize(), pivot);
}
}  // namespace

void SpriteRenderer::Render(Painter& painter) {
    const Camera* camera = Camera::main();
    if (!camera || !sprite) return;
    const WorldQuad quad = QuadOf(transform(), *sprite, flipX);
    const Rect rect = quad.ScreenRect(*camera);
    if (WorldQuad::OffScreen(rect)) return;
    painter.DrawSprite(*sprite, rect, color, quad.rotation, quad.pivot, flipX != quad.mirrored);
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return {transform().position(), {}};
    return QuadOf(transform(), *sprite, flipX).bounds();
}

}  // namespace platform
