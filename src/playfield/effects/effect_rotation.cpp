#include "playfield/effects/effect_rotation.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/time/time.h"

namespace game::playfield {

void EffectRotation::OnEnable() {
    float start = std::fmod(transform().rotation(), kFullTurnDegrees);
    // fmod keeps the sign of its dividend, so a rotation of -90 becomes 270 here.
    if (start < 0) start += kFullTurnDegrees;
    startDegrees_ = start;
    elapsed_ = 0;
    spinning_ = true;
}

void EffectRotation::OnDisable() {
    spinning_ = false;
}

void EffectRotation::Update() {
    if (!spinning_) return;
    elapsed_ = std::fmod(elapsed_ + platform::Time::deltaTime(), kTurnSeconds);
    const float progress = elapsed_ / kTurnSeconds;
    transform().SetRotation(startDegrees_ + (kFullTurnDegrees - startDegrees_) * progress);
}

}  // namespace game::playfield
