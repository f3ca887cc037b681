#pragma once
// The primary pointer (mouse button 0, or the first finger) as this frame sees it. The backend
// sets it at the first step of the frame; it does not change during the frame. Screen positions
// are in pixels with the origin at the lower left.
#include "platform/math.h"

namespace platform {

struct PointerState {
    bool down = false;  // went down this frame
    bool held = false;  // is down now
    bool up = false;    // went up this frame
    Vector2 position;   // last known position
};

class Input {
public:
    static bool GetPointerDown() { return state_.down; }
    static bool GetPointer() { return state_.held; }
    static bool GetPointerUp() { return state_.up; }
    static Vector3 pointerPosition() { return state_.position; }
    static const PointerState& pointer() { return state_; }

    // Only one touch is tracked when off (the game turns it off at start).
    static bool multiTouchEnabled() { return multiTouchEnabled_; }
    static void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    // Backend only: the pointer for the frame that begins.
    static void SetPointerState(const PointerState& state) { state_ = state; }

private:
    static inline PointerState state_{};
    static inline bool multiTouchEnabled_ = true;
};

}  // namespace platform
