#include "platform/ui/ui_image.h"

#include "platform/render/painter.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {
namespace {

// The largest rectangle of the sprite's aspect inside `area`, centred in it.
Rect FitAspect(Rect area, const Sprite& sprite) {
    const Vector2 size = sprite.worldSize();
    // No aspect can be formed from an empty side, so the area is used as it is.
    if (size.x <= 0 || size.y <= 0 || area.width <= 0 || area.height <= 0) return area;
    const float aspect = size.x / size.y;
    // Tries the full width first: a 2:1 sprite in a 100 by 100 area becomes 100 by 50, shifted by
    // 25 in y.
    float width = area.width, height = area.width / aspect;
    if (height > area.height) {
        height = area.height;
        width = height * aspect;
    }
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

}  // namespace

void UIImage::Draw(Painter& painter, float alpha) {
    const Color tint = drawColor(alpha);
    if (tint.a <= 0) return;
    const ScreenQuad quad = rectTransform().screenQuad();
    const Rect area = preserveAspect && sprite ? FitAspect(quad.rect, *sprite) : quad.rect;

    if (type == Type::Simple) {
        if (sprite)
            painter.DrawSprite(*sprite, area, tint, quad.rotation, quad.pivot, quad.flipX);
        else
            painter.FillRect(area, tint, quad.rotation, quad.pivot);
        return;
    }
    if (fillAmount_ <= 0) return;
    // At a fill of 0.3 the slice is 0 to 0.3 from the left or 0.7 to 1 from the right; a mirrored
    // quad swaps the sides.
    const bool fromLeft = (fillOrigin == FillOrigin::Left) != quad.flipX;
    const float from = fromLeft ? 0 : 1 - fillAmount_;
    const float to = fromLeft ? fillAmount_ : 1;
    if (sprite) {
        painter.DrawSpritePart(*sprite, area, tint, from, to);
    } else {
        painter.FillRect({area.x + area.width * from, area.y, area.width * (to - from), area.height}, tint);
    }
}

}  // namespace platform::ui
