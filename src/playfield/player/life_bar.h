#pragma once
// LifeBar: the lives over the creature, one segment a life, so that they can be counted at a
// glance. Its fill amount (0..1) moves by a life's share as the creature's rules move it; the
// segments shown, from the left, are the fill amount's count of whole shares, rounded to the
// nearest, since the shares are added and taken away in floating point (three steps of a third
// down from 1 leave just under 0, and one back up just under a third).
#include <vector>

#include "platform/core/component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace game::playfield {

class LifeBar : public platform::Component {
public:
    // ---- Editor values ----
    std::vector<platform::GameObject*> segments;  // left to right; a lit one is active

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; shows the segments it covers and hides the others.
    void SetFillAmount(float amount);
    int LitSegments() const;

private:
    float fillAmount_ = 1;
};

}  // namespace game::playfield
