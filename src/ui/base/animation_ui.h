#pragma once
// AnimationUI: an endless idle pulse on a decorative object, between 90 % and 100 % of its resting
// size, with a pause drawn anew at every enabling, so that several such objects pulse out of step.
// It runs on real time, so it goes on while the game is paused. Every enabling starts from
// `defaultScale` and drops any tween left on the object; disabling kills the pulse.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/tween/tween_sequence.h"

namespace game::ui {

class AnimationUI : public platform::Component {
public:
    static constexpr float kShrinkPercent = 90;
    static constexpr float kHalfPulseSeconds = 0.2f;
    static constexpr float kMinPauseSeconds = 1.5f;
    static constexpr float kMaxPauseSeconds = 1.8f;

    platform::Sequence sequence;
    platform::Vector3 defaultScale = platform::Vector3::One();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game::ui
