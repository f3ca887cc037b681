#include "platform/input/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "support/log_capture.h"

namespace {

using platform::Device;

// A vibrator that takes requests or refuses them (a gamepad that cannot rumble).
class FakeOutput : public platform::VibrationOutput {
public:
    explicit FakeOutput(bool takes) : takes_(takes) { Device::SetVibrationOutput(this); }
    ~FakeOutput() override { Device::SetVibrationOutput(nullptr); }
    bool Vibrate(int milliseconds) override {
        taken.push_back(milliseconds);
        return takes_;
    }
    void Stop() override { ++stops; }
    std::vector<int> taken;
    int stops = 0;

private:
    bool takes_;
};

// Without something to shake, the log at its usual level is where a request shows.
TEST(DeviceTest, EachVibrationRequestNothingTakesIsLoggedAtInfo) {
    platform::ResetEngine();
    platform::SetLogLevel("info");
    testing_support::LogCapture log;
    Device::Vibrate(40);
    Device::Vibrate(0);  // no vibration: nothing to say
    Device::Vibrate();
    {
        const FakeOutput refusing(false);
        Device::Vibrate(60);
    }
    EXPECT_EQ(log.AtLeast(spdlog::level::info),
              (std::vector<std::string>{
                  "vibrate for 40 ms",
                  "vibrate for " + std::to_string(Device::kDefaultVibrationMilliseconds) + " ms",
                  "vibrate for 60 ms"}));
    Device::StopVibration();  // with nothing installed: nothing to stop
    platform::ResetEngine();
}

TEST(DeviceTest, AnInstalledOutputShakesAndStopsAndARequestItTakesIsNotRepeatedInTheLog) {
    platform::ResetEngine();
    platform::SetLogLevel("info");
    testing_support::LogCapture log;
    FakeOutput output(true);
    Device::Vibrate(40);
    Device::Vibrate(-5);
    Device::StopVibration();
    EXPECT_EQ(output.taken, std::vector<int>{40});
    EXPECT_EQ(output.stops, 1);
    EXPECT_EQ(Device::vibrationCount(), 1);
    EXPECT_TRUE(log.AtLeast(spdlog::level::info).empty());
    platform::ResetEngine();
    EXPECT_EQ(Device::vibrationOutput(), &output) << "its owner uninstalls it, not a reset";
}

}  // namespace
