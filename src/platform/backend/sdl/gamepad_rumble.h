#pragma once
// GamepadRumble: the game's vibrations on the gamepads plugged in, through SDL's game controller
// subsystem. Every connected gamepad that can rumble shakes; one that cannot is said at connection,
// and with none able to shake a request is not taken (Device then logs it). Gamepads come and go
// while the game runs: the owner hands every SDL event to Notice, which follows the connections.
// Main thread.
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/input/device.h"

namespace platform::sdl {

class GamepadRumble final : public VibrationOutput {
public:
    // Full strength on the heavy motor, half on the light one: a thud rather than a buzz.
    static constexpr Uint16 kLowFrequencyStrength = 0xFFFF;
    static constexpr Uint16 kHighFrequencyStrength = 0x8000;

    // Starts the subsystem and opens the gamepads already connected; none (a warning logged) when
    // SDL cannot follow gamepads here.
    static std::unique_ptr<GamepadRumble> Start();
    ~GamepadRumble() override;
    GamepadRumble(const GamepadRumble&) = delete;
    GamepadRumble& operator=(const GamepadRumble&) = delete;

    // Opens a gamepad that has just been connected and closes one that has gone; other events are
    // ignored.
    void Notice(const SDL_Event& event);
    int connectedCount() const { return static_cast<int>(pads_.size()); }

    bool Vibrate(int milliseconds) override;
    void Stop() override;

private:
    GamepadRumble() = default;
    void Open(int deviceIndex);
    void Close(SDL_JoystickID instanceId);

    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID instanceId = -1;
    };
    std::vector<Pad> pads_;
};

}  // namespace platform::sdl
