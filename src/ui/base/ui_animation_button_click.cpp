#include "ui/base/ui_animation_button_click.h"

#include "platform/core/object.h"
#include "platform/tween/tween_transform.h"

namespace game::ui {

void UIAnimationButtonClick::OnEnable() {
    scaleXInit = transform().localScale().x;
}

void UIAnimationButtonClick::OnPointerDown(const platform::ui::PointerEventData& /*data*/) {
    isDown = true;
    // A resting scale of 1 goes to 1 / 1.1, about 0.91.
    ScaleTo(scaleXInit / kPressedShrink);
}

void UIAnimationButtonClick::OnPointerExit(const platform::ui::PointerEventData& /*data*/) {
    // A pointer crossing a button that was never pressed starts no tween.
    if (!isDown) return;
    isDown = false;
    ScaleTo(scaleXInit);
}

void UIAnimationButtonClick::OnPointerClick(const platform::ui::PointerEventData& /*data*/) {
    ScaleTo(scaleXInit);
}

void UIAnimationButtonClick::OnPointerUp(const platform::ui::PointerEventData& /*data*/) {
    ScaleTo(scaleXInit);
}

void UIAnimationButtonClick::ScaleTo(float scale) {
    scaling_.Kill();
    scaling_ = platform::Tweens::Scale(transform(), scale, kTweenSeconds).SetUpdate(true);
}

}  // namespace game::ui
