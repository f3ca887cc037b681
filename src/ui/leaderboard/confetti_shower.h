#pragma once
// ConfettiShower: the pieces under its object (interface images) fall once across its rectangle
// each time it is enabled, turning and swaying, on real time so that they fall while the game is
// paused. Each piece starts above the top at its own spot and falls at its own speed; a piece that
// has left the bottom stays out of sight. The spread is fixed by the piece's place in the list, not
// drawn, so the shower takes nothing from the game's random draws. Main thread only.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform::ui {
class RectTransform;
}  // namespace platform::ui

namespace game::ui {

class ConfettiShower : public platform::Component {
public:
    static constexpr float kMinFallSpeed = 520;  // canvas units per second
    static constexpr float kMaxFallSpeed = 900;
    static constexpr float kSwayUnits = 40;
    static constexpr float kSpinDegreesPerSecond = 240;

    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        platform::Ref<platform::ui::RectTransform> rect;
        float x, startY, speed, phase;
    };
    std::vector<Piece> pieces_;
    float elapsed_ = 0;
};

}  // namespace game::ui
