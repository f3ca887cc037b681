#pragma once
// Ready-made tweens of a Transform: position (world or local), scale, rotation about z and a
// position shake. Each targets the transform, so it ends silently when its object is destroyed
// and TweenManager::Kill(transform) stops it. Start values are read when the tween starts.
#include "platform/tween/tween.h"

namespace platform {

enum class RotateMode {
    Shortest,  // the shorter way round (never more than half a turn)
    FullTurn,  // literally from the start angle to the end: 0 to 360 spins once
};

namespace Tweens {

Tween Move(Transform& transform, Vector3 end, float duration);  // world position
Tween MoveY(Transform& transform, float endY, float duration);  // world height only
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, Vector3 end, float duration);  // local scale
Tween Scale(Transform& transform, float end, float duration);    // every axis to `end`
Tween ScaleX(Transform& transform, float endX, float duration);
// World rotation about z, in degrees. In FullTurn mode the start angle is first brought into
// [0, 360), so a turn to 360 spins once wherever the angle had wandered.
Tween Rotate(Transform& transform, float endDegrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, float endDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);

// Shakes the local position around where it was when the shake started, and ends exactly there.
// `strength`: the largest offset on each axis; `vibrato`: how many times it jumps over the whole
// shake; `randomness`: how far (degrees) each jump may stray from straight back across the
// start; `fadeOut`: the jumps shrink towards the end. Linear easing unless set otherwise; the
// jumps are drawn from the game's Random when the shake starts.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

}  // namespace Tweens

}  // namespace platform
