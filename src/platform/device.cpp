#include "platform/device.h"

#include "platform/engine_reset.h"
#include "platform/log.h"

namespace platform {

void Device::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    ++vibrationCount_;
    lastVibrationMilliseconds_ = milliseconds;
    LogInfo("vibrate for {} ms", milliseconds);
}

void Device::Reset() {
    vibrationCount_ = 0;
    lastVibrationMilliseconds_ = 0;
}

// Registers Reset for the ClearState stage, so the counters are cleared along with other engine
// state.
const ResetRegistration kReset{ResetStage::ClearState, &Device::Reset};

}  // namespace platform
