#include "platform/backend/sdl/gamepad_rumble.h"

#include <algorithm>

#include "platform/core/assert.h"
#include "platform/core/log.h"

namespace platform::sdl {

std::unique_ptr<GamepadRumble> GamepadRumble::Start() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning("cannot follow gamepads ({}): vibrations are only logged", SDL_GetError());
        return nullptr;
    }
    // Created only once the subsystem has started, so the destructor's quit matches a successful
    // init.
    std::unique_ptr<GamepadRumble> rumble(new GamepadRumble);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) rumble->Open(index);
    return rumble;
}

GamepadRumble::~GamepadRumble() {
    // Controllers must close before their subsystem quits.
    for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadRumble::Notice(const SDL_Event& event) {
    LE_ASSERT_MAIN_THREAD();
    // SDL puts a device index in `which` for an added gamepad but an instance id for a removed
    // one, hence the different parameters of Open and Close.
    if (event.type == SDL_CONTROLLERDEVICEADDED) Open(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) Close(event.cdevice.which);
}

bool GamepadRumble::Vibrate(int milliseconds) {
    LE_ASSERT_MAIN_THREAD();
    bool taken = false;
    // No early exit: each pad gets the request, and one success is enough to return true. With no
    // pads the result is false.
    for (const Pad& pad : pads_)
        if (SDL_GameControllerRumble(pad.controller, kLowFrequencyStrength, kHighFrequencyStrength,
                                     static_cast<Uint32>(milliseconds)) == 0)
            taken = true;
    return taken;
}

void GamepadRumble::Stop() {
    LE_ASSERT_MAIN_THREAD();
    for (const Pad& pad : pads_) SDL_GameControllerRumble(pad.controller, 0, 0, 0);
}

void GamepadRumble::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // The gamepads connected at start are announced again by an event: open each one once.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (std::any_of(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.instanceId == id; }))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        LogWarning("cannot open gamepad {} ({})", deviceIndex, SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    const bool canRumble = SDL_GameControllerHasRumble(controller) == SDL_TRUE;
    LogInfo("gamepad '{}' connected{}", name ? name : "?", canRumble ? "" : ": it cannot rumble");
    // Pads that cannot rumble are kept too and count as connected.
    pads_.push_back({controller, id});
}

void GamepadRumble::Close(SDL_JoystickID instanceId) {
    const auto gone = std::find_if(pads_.begin(), pads_.end(),
                                   [instanceId](const Pad& pad) { return pad.instanceId == instanceId; });
    if (gone == pads_.end()) return;
    SDL_GameControllerClose(gone->controller);
    pads_.erase(gone);
    LogInfo("gamepad disconnected");
}

}  // namespace platform::sdl
