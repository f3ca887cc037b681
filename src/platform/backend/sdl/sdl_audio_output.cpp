#include "platform/backend/sdl/sdl_audio_output.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/assert.h"
#include "platform/core/log.h"

namespace platform::sdl {
namespace {
// Frames per callback: about 23 ms at 44.1 kHz, short enough for effects to feel immediate.
constexpr Uint16 kCallbackFrames = 1024;

struct Output {
    SDL_AudioDeviceID device = 0;
    SdlAudioOutput::Callback callback;  // read on the audio thread under SDL's device lock
};

Output& O() {
    static Output output;
    return output;
}

void Fill(void* /*userdata*/, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    if (!O().callback) return;
    const int frames = bytes / static_cast<int>(sizeof(float) * SdlAudioOutput::kChannels);
    O().callback(reinterpret_cast<float*>(stream), frames);
}
}  // namespace

bool SdlAudioOutput::Open() {
    if (O().device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("no sound output ({}); the game plays silently", SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kCallbackFrames;
    wanted.callback = Fill;
    // No changes allowed: SDL converts for the hardware, so the callback always writes this format.
    O().device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (O().device == 0) {
        LogWarning("cannot open the sound output ({}); the game plays silently", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(O().device, 0);
    LogInfo("sound output open through the '{}' driver", SDL_GetCurrentAudioDriver());
    return true;
}

void SdlAudioOutput::Close() {
    LE_ASSERT_MAIN_THREAD();
    if (O().device == 0) return;
    SDL_CloseAudioDevice(O().device);
    O().device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::isOpen() {
    return O().device != 0;
}

void SdlAudioOutput::SetAudioCallback(Callback callback) {
    if (O().device != 0) SDL_LockAudioDevice(O().device);
    O().callback = std::move(callback);
    if (O().device != 0) SDL_UnlockAudioDevice(O().device);
}

}  // namespace platform::sdl
