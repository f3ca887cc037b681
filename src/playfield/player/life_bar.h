#pragma once
// LifeBar: the small bar over the creature. Its fill object is a sprite drawn at full width over a
// back; a fill amount of 0..1 shortens it from the right, keeping its left end in place.
#include "platform/core/component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace game::playfield {

class LifeBar : public platform::Component {
public:
    // ---- Editor values ----
    platform::GameObject* fillView = nullptr;
    float fullWidth = 1;  // world units of the fill at amount 1, before the bar's own scale

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace game::playfield
