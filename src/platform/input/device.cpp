#include "platform/input/device.h"

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"

namespace platform {

void Device::Vibrate(int milliseconds) {
    LE_ASSERT_MAIN_THREAD();
    if (milliseconds <= 0) return;
    ++vibrationCount_;
    lastVibrationMilliseconds_ = milliseconds;
    if (output_ && output_->Vibrate(milliseconds)) {
        LogDebug("vibrate for {} ms, taken by the device's vibration output", milliseconds);
        return;
    }
    LogInfo("vibrate for {} ms", milliseconds);
}

void Device::StopVibration() {
    LE_ASSERT_MAIN_THREAD();
    if (output_) output_->Stop();
}

void Device::Reset() {
    LE_ASSERT_MAIN_THREAD();
    vibrationCount_ = 0;
    lastVibrationMilliseconds_ = 0;
}

const ResetRegistration kReset{ResetStage::ClearState, &Device::Reset};

}  // namespace platform
