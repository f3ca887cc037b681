#pragma once
// The phone's own hardware as far as the game uses it: the vibrator. A desktop has none, so each
// request is logged (at info, so that a player or a demo's reader sees the game asked for one) and
// recorded (the last duration and how many were made) where tests can observe it. Main thread.
namespace platform {

class Device {
public:
    static constexpr int kDefaultVibrationMilliseconds = 250;

    // Asks for a vibration of `milliseconds`; a request of 0 or less is no vibration and is ignored.
    static void Vibrate(int milliseconds = kDefaultVibrationMilliseconds);
    static int vibrationCount() { return vibrationCount_; }
    static int lastVibrationMilliseconds() { return lastVibrationMilliseconds_; }

    // Back to the state at start (no vibration asked for yet).
    static void Reset();

private:
    static inline int vibrationCount_ = 0;
    static inline int lastVibrationMilliseconds_ = 0;
};

}  // namespace platform
