#include "platform/ui/button.h"

#include <algorithm>

#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"

namespace platform::ui {
namespace {

std::vector<Ref<Button>>& LiveButtons() {
    static std::vector<Ref<Button>> live;
    return live;
}

const ResetRegistration kReset{ResetStage::ClearState, &Button::ResetForTests};

}  // namespace

const std::vector<Ref<Button>>& Button::liveButtons() {
    return LiveButtons();
}

void Button::ResetForTests() {
    LiveButtons().clear();
}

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

void Button::OnEnable() {
    LiveButtons().push_back(RefAs<Button>());
}

void Button::LateUpdate() {
    if (Graphic* mark = focusMark.Get()) mark->SetEnabled(focused_ && IsInteractable());
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    if (!IsInteractable())
        graphic->SetTint(colors.disabled);
    else if (pressed_)
        graphic->SetTint(colors.pressed);
    else
        graphic->SetTint(IsHighlighted() ? colors.highlighted : colors.normal);
}

void Button::OnDisable() {
    pressed_ = hovered_ = focused_ = false;
    std::erase_if(LiveButtons(), [this](const Ref<Button>& entry) { return !entry || entry.Get() == this; });
    if (Graphic* graphic = targetGraphic()) graphic->SetTint(colors.normal);
    if (Graphic* mark = focusMark.Get()) mark->SetEnabled(false);
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
}
void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}
void Button::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
}
void Button::OnPointerExit(const PointerEventData&) {
    // Leaving also drops the press; coming back needs a new press to show it.
    pressed_ = hovered_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace platform::ui
