#pragma once
// Tweens and sequences (being written).
namespace platform {
class TweenManager {
public:
    // Engine only: advances every tween by its own time base (frame step 8).
    static void Advance(float scaledSeconds, float unscaledSeconds);
    static void Reset();
};
}  // namespace platform
