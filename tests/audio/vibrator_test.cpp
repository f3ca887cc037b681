#include "audio/vibrator.h"

#include <gtest/gtest.h>

#include "platform/input/device.h"
#include "platform/core/engine_reset.h"
#include "save/setting_save_load_data.h"

namespace {

using platform::Device;

TEST(VibratorTest, RequestsReachTheDeviceWhereTheyCanBeObserved) {
    platform::ResetEngine();
    game::audio::Vibrator::Vibrate();
    EXPECT_EQ(Device::vibrationCount(), 1);
    EXPECT_EQ(Device::lastVibrationMilliseconds(), game::audio::Vibrator::kDefaultMilliseconds);
    game::audio::Vibrator::Vibrate(40);
    // The zero request must change neither value: the count stays at 2 and the last length at 40.
    game::audio::Vibrator::Vibrate(0);  // no vibration at all
    EXPECT_EQ(Device::vibrationCount(), 2);
    EXPECT_EQ(Device::lastVibrationMilliseconds(), 40);
    platform::ResetEngine();
    EXPECT_EQ(Device::vibrationCount(), 0);
}

TEST(VibratorTest, EveryRequestReadsTheSavedSwitchAfresh) {
    platform::ResetEngine();
    game::save::SettingSaveLoadData().SetVibra(false);
    game::audio::Vibrator::Vibrate();
    EXPECT_EQ(Device::vibrationCount(), 0);
    // No object has to be told of the change; saving the switch is enough for the next request.
    game::save::SettingSaveLoadData().SetVibra(true);
    game::audio::Vibrator::Vibrate();
    EXPECT_EQ(Device::vibrationCount(), 1);
    platform::ResetEngine();
}

}  // namespace
