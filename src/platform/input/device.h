#pragma once
// The phone's own hardware as far as the game uses it: the vibrator. A desktop has none, but the
// window backend can hand requests to something that shakes (a gamepad's rumble) through
// SetVibrationOutput. A request nothing takes is logged at info, so that a player or a demo's
// reader sees the game asked for one; none is ever dropped silently. Every request is also recorded
// (the last duration and how many were made) where tests can observe it. Main thread.
#include "platform/core/assert.h"

namespace platform {

// Something that can shake for the game. Owned by whoever installs it, who uninstalls it before it
// goes.
class VibrationOutput {
public:
    virtual ~VibrationOutput() = default;
    // Shakes for `milliseconds`; false when nothing took the request (no device able to shake).
    virtual bool Vibrate(int milliseconds) = 0;
    // Ends a shake still running, at once.
    virtual void Stop() = 0;
};

class Device {
public:
    static constexpr int kDefaultVibrationMilliseconds = 250;

    // Asks for a vibration of `milliseconds`; a request of 0 or less is no vibration and is ignored.
    static void Vibrate(int milliseconds = kDefaultVibrationMilliseconds);
    // Ends a vibration still running (the player switched vibration off mid-shake).
    static void StopVibration();
    static int vibrationCount() { return vibrationCount_; }
    static int lastVibrationMilliseconds() { return lastVibrationMilliseconds_; }

    // None: requests are only logged.
    static void SetVibrationOutput(VibrationOutput* output) {
        LE_ASSERT_MAIN_THREAD();
        output_ = output;
    }
    static VibrationOutput* vibrationOutput() { return output_; }

    // Back to the state at start (no vibration asked for yet). The installed output stays: its
    // owner uninstalls it.
    static void Reset();

private:
    static inline int vibrationCount_ = 0;
    static inline int lastVibrationMilliseconds_ = 0;
    static inline VibrationOutput* output_ = nullptr;
};

}  // namespace platform
