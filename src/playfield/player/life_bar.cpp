#include "playfield/player/life_bar.h"

#include <algorithm>

#include "platform/core/object.h"

namespace game::playfield {

void LifeBar::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    if (!fillView) return;
    platform::Transform& fillTransform = fillView->transform();
    const platform::Vector3 scale = fillTransform.localScale();
    fillTransform.SetLocalScale({fillAmount_, scale.y, scale.z});
    // The sprite's pivot is its centre: move it left by half of what it lost to keep its left end.
    const platform::Vector3 position = fillTransform.localPosition();
    fillTransform.SetLocalPosition({-(1 - fillAmount_) * fullWidth / 2, position.y, position.z});
}

}  // namespace game::playfield
