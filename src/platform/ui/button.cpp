#include "platform/ui/button.h"

#include "platform/object.h"
#include "platform/ui/canvas_group.h"

namespace platform::ui {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Button::targetGraphic() const {
    if (Graphic* chosen = targetGraphic_.Get()) return chosen;
    return gameObject().GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic ? graphic->RefAs<Graphic>() : Ref<Graphic>{};
}

void Button::LateUpdate() {
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    if (!IsInteractable())
        graphic->SetTint(colors.disabled);
    else
        graphic->SetTint(pressed_ ? colors.pressed : colors.normal);
}

void Button::OnDisable() {
    pressed_ = false;
    if (Graphic* graphic = targetGraphic()) graphic->SetTint(colors.normal);
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
}
void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}
void Button::OnPointerExit(const PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace platform::ui
