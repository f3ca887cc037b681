// The window backend's vibrations on a virtual gamepad that SDL treats as a real one: plugged in
// while the game runs, shaken, stopped, unplugged; one that cannot rumble leaves the request to the
// log.
#include "platform/backend/sdl/gamepad_rumble.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/input/device.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "support/log_capture.h"

namespace {

using platform::Device;
using platform::sdl::GamepadRumble;
using Strengths = std::pair<Uint16, Uint16>;

std::vector<Strengths>& Rumbles() {
    static std::vector<Strengths> rumbles;
    return rumbles;
}

int RecordRumble(void* /*userdata*/, Uint16 low, Uint16 high) {
    Rumbles().emplace_back(low, high);
    return 0;
}

// What the log said about gamepads and vibrations (the sound output, opened beside the window,
// reports from its own thread at any moment).
std::vector<std::string> SaidAboutShaking(const testing_support::LogCapture& log) {
    std::vector<std::string> said;
    for (const std::string& line : log.AtLeast(spdlog::level::info))
        if (line.find("gamepad") != std::string::npos || line.find("vibrate") != std::string::npos)
            said.push_back(line);
    return said;
}

class GamepadRumbleTest : public testing::Test {
protected:
    GamepadRumbleTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::ResetEngine();
        platform::SetLogLevel("info");
        Rumbles().clear();
        // The capture goes on until the backend is gone: the backend's sound opener logs from its
        // own thread, and a sink must not leave the logger while a thread writes through it.
        log = std::make_unique<testing_support::LogCapture>();
        backend = platform::sdl::SdlBackend::Create({540, 960, false, "test"});
    }
    ~GamepadRumbleTest() override {
        for (int index : attached) SDL_JoystickDetachVirtual(index);
        backend.reset();
        log.reset();
        platform::ResetEngine();
    }

    // A gamepad plugged in now; `canRumble` false for one without motors.
    void PlugIn(bool canRumble) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = canRumble ? "rumbling pad" : "still pad";
        if (canRumble) desc.Rumble = &RecordRumble;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        attached.push_back(index);
        backend->PollEvents();
    }

    std::unique_ptr<testing_support::LogCapture> log;
    std::unique_ptr<platform::sdl::SdlBackend> backend;
    std::vector<int> attached;
};

TEST_F(GamepadRumbleTest, APluggedInGamepadShakesForEachRequestAndStopsWhenAsked) {
    ASSERT_TRUE(backend);
    PlugIn(true);
    Device::Vibrate(250);
    Device::StopVibration();
    EXPECT_EQ(Rumbles(),
              (std::vector<Strengths>{
                  {GamepadRumble::kLowFrequencyStrength, GamepadRumble::kHighFrequencyStrength}, {0, 0}}));
    EXPECT_EQ(SaidAboutShaking(*log), std::vector<std::string>{"gamepad 'rumbling pad' connected"})
        << "a request the pad took is not logged again as one nothing took";
}

TEST_F(GamepadRumbleTest, WithoutAPadThatCanShakeRequestsAreLoggedInstead) {
    ASSERT_TRUE(backend);
    PlugIn(false);
    Device::Vibrate(250);
    SDL_JoystickDetachVirtual(attached.back());
    attached.pop_back();
    backend->PollEvents();
    Device::Vibrate(100);
    EXPECT_EQ(SaidAboutShaking(*log),
              (std::vector<std::string>{"gamepad 'still pad' connected: it cannot rumble",
                                        "vibrate for 250 ms", "gamepad disconnected", "vibrate for 100 ms"}));
}

TEST_F(GamepadRumbleTest, TheBackendLetsGoOfTheVibratorWhenItCloses) {
    ASSERT_TRUE(backend);
    EXPECT_NE(Device::vibrationOutput(), nullptr);
    backend.reset();
    EXPECT_EQ(Device::vibrationOutput(), nullptr);
}

}  // namespace
