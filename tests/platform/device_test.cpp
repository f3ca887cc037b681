#include "platform/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine_reset.h"
#include "platform/log.h"
#include "support/log_capture.h"

namespace {

// A desktop has no vibrator, so the log at its usual level is where a request shows.
TEST(DeviceTest, EachVibrationRequestIsLoggedAtInfo) {
    platform::ResetEngine();
    platform::SetLogLevel("info");
    testing_support::LogCapture log;
    platform::Device::Vibrate(40);
    platform::Device::Vibrate(0);  // no vibration: nothing to say
    platform::Device::Vibrate();
    EXPECT_EQ(log.AtLeast(spdlog::level::info),
              (std::vector<std::string>{
                  "vibrate for 40 ms",
                  "vibrate for " + std::to_string(platform::Device::kDefaultVibrationMilliseconds) + " ms"}));
    platform::ResetEngine();
}

}  // namespace
