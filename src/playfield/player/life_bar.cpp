#include "playfield/player/life_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"

namespace game::playfield {

void LifeBar::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    const int lit = LitSegments();
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (segments[i]) segments[i]->SetActive(static_cast<int>(i) < lit);
}

int LifeBar::LitSegments() const {
    return static_cast<int>(std::lround(fillAmount_ * static_cast<float>(segments.size())));
}

}  // namespace game::playfield
