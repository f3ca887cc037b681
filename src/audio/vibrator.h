#pragma once
// Vibrator: the game's way to shake the phone. Callers check the saved vibration switch themselves
// each time they would vibrate. Main thread.
#include "platform/device.h"

namespace game::audio {

class Vibrator {
public:
    static constexpr int kDefaultMilliseconds = 250;

    static void Vibrate(int milliseconds = kDefaultMilliseconds) { platform::Device::Vibrate(milliseconds); }
};

}  // namespace game::audio
