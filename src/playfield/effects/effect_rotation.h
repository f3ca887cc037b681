#pragma once
// EffectRotation: spins its object endlessly while it is enabled, as a decoration: each turn goes
// from the angle it had when enabled (brought into [0, 360)) to a full 360 degrees in two seconds,
// linearly, and starts again from there. Every enabling starts one new spin; disabling ends it.
// Scaled time, so it stops while the game is paused. The angle is worked out each frame rather
// than kept in a tween, so that pooled objects that carry it are enabled without allocating.
#include "platform/core/component.h"

namespace game::playfield {

class EffectRotation : public platform::Component {
public:
    static constexpr float kTurnSeconds = 2;
    static constexpr float kFullTurnDegrees = 360;

    bool IsSpinning() const { return spinning_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool spinning_ = false;
    float startDegrees_ = 0;
    float elapsed_ = 0;
};

}  // namespace game::playfield
