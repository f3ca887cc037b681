#pragma once
// Easing curves: how a tween's progress in [0, 1] maps to the share of the change applied. Every
// curve starts at 0 and ends at 1; OutBack overshoots past 1 on the way. Pure functions.
namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
};

class Easing {
public:
    // The eased value of `t`, clamped to [0, 1] first.
    static float Evaluate(Ease ease, float t);
};

}  // namespace platform
