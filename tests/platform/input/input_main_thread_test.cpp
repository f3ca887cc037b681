// The input room's state is the frame's, written by the backend and read by the game on the main
// thread: a read or write from another thread is caught.
#include <gtest/gtest.h>

#include "platform/core/engine_reset.h"
#include "platform/input/application_pause.h"
#include "platform/input/device.h"
#include "platform/input/input.h"
#include "support/main_thread_contract.h"

namespace {

using platform::ApplicationPause;
using platform::Device;
using platform::Input;
using platform::Key;

TEST(InputMainThreadTest, EveryOperationIsCaughtOffTheMainThread) {
    testing_support::ExpectCaughtOffMainThread({
        {"Input::GetPointerDown", [] { (void)Input::GetPointerDown(); }},
        {"Input::pointerPosition", [] { (void)Input::pointerPosition(); }},
        {"Input::rawPointer", [] { (void)Input::rawPointer(); }},
        {"Input::GetKeyDown", [] { (void)Input::GetKeyDown(Key::Escape); }},
        {"Input::GetKey", [] { (void)Input::GetKey(Key::Escape); }},
        {"Input::pointerCaptured", [] { (void)Input::pointerCaptured(); }},
        {"Input::AddPointerCapture", [] { Input::AddPointerCapture(); }},
        {"Input::RemovePointerCapture", [] { Input::RemovePointerCapture(); }},
        {"Input::ClearPointerCaptures", [] { Input::ClearPointerCaptures(); }},
        {"Input::multiTouchEnabled", [] { (void)Input::multiTouchEnabled(); }},
        {"Input::SetMultiTouchEnabled", [] { Input::SetMultiTouchEnabled(false); }},
        {"Input::SetPointerState", [] { Input::SetPointerState({}); }},
        {"Input::SetKeyboardState", [] { Input::SetKeyboardState({}); }},
        {"Input::Reset", [] { Input::Reset(); }},
        {"Device::Vibrate", [] { Device::Vibrate(); }},
        {"Device::StopVibration", [] { Device::StopVibration(); }},
        {"Device::SetVibrationOutput", [] { Device::SetVibrationOutput(nullptr); }},
        {"Device::Reset", [] { Device::Reset(); }},
        {"ApplicationPause::Set", [] { ApplicationPause::Set(ApplicationPause::Source::Window, false); }},
        {"ApplicationPause::paused", [] { (void)ApplicationPause::paused(); }},
        {"ApplicationPause::Reset", [] { ApplicationPause::Reset(); }},
    });
    platform::ResetEngine();
}

}  // namespace
