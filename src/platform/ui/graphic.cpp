#include "platform/ui/graphic.h"

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void Graphic::OnCreate() {
    RectTransform::Of(gameObject());
}

bool Graphic::IsRaycastHit(Vector2 screen) const {
    return rectTransform().ContainsScreenPoint(screen);
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

}  // namespace platform::ui
