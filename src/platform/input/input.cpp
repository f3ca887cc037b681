#include "platform/input/input.h"

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"

namespace platform {

void Input::AddPointerCapture() {
    LE_ASSERT_MAIN_THREAD();
    ++captures_;
}

void Input::RemovePointerCapture() {
    LE_ASSERT_MAIN_THREAD();
    if (captures_ > 0) --captures_;
}

void Input::ClearPointerCaptures() {
    LE_ASSERT_MAIN_THREAD();
    captures_ = 0;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    LE_ASSERT_MAIN_THREAD();
    multiTouchEnabled_ = enabled;
}

void Input::SetPointerState(const PointerState& state) {
    LE_ASSERT_MAIN_THREAD();
    state_ = state;
    released_ = {false, false, false, state.position};
}

void Input::SetKeyboardState(const KeyboardState& state) {
    LE_ASSERT_MAIN_THREAD();
    keyboard_ = state;
}

void Input::Reset() {
    LE_ASSERT_MAIN_THREAD();
    state_ = {};
    released_ = {};
    captures_ = 0;
    keyboard_ = {};
    multiTouchEnabled_ = true;
}

const ResetRegistration kReset{ResetStage::ClearState, &Input::Reset};

}  // namespace platform
