#include "platform/input/input.h"

#include "platform/core/engine_reset.h"

namespace platform {

void Input::AddPointerCapture() { ++captures_; }

void Input::RemovePointerCapture() {
    if (captures_ > 0) --captures_;
}

void Input::ClearPointerCaptures() { captures_ = 0; }

void Input::SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

void Input::SetPointerState(const PointerState& state) {
    state_ = state;
    released_ = {false, false, false, state.position};
}

void Input::SetKeyboardState(const KeyboardState& state) { keyboard_ = state; }

void Input::Reset() {
    state_ = {};
    released_ = {};
    captures_ = 0;
    keyboard_ = {};
    multiTouchEnabled_ = true;
}

const ResetRegistration kReset{ResetStage::ClearState, &Input::Reset};

}  // namespace platform
