#pragma once
// Vibrator: the game's way to shake the phone. Every request obeys the saved vibration switch, read
// afresh each time, so that switching it off stops the requests wherever they come from; Stop ends
// a shake still running. Main thread.
#include "platform/input/device.h"
#include "save/setting_save_load_data.h"

namespace game::audio {

class Vibrator {
public:
    static constexpr int kDefaultMilliseconds = 250;

    // Nothing while the player has vibration off.
    static void Vibrate(int milliseconds = kDefaultMilliseconds) {
        if (save::SettingSaveLoadData().GetVibra()) platform::Device::Vibrate(milliseconds);
    }
    static void Stop() { platform::Device::StopVibration(); }
};

}  // namespace game::audio
