#include "platform/audio_device.h"

#include <SDL.h>

#include "platform/audio_mixer.h"
#include "platform/log.h"

namespace platform {
namespace {

// Frames per callback: about 23 ms at 44.1 kHz, small enough for effects to feel immediate.
constexpr Uint16 kCallbackFrames = 1024;

SDL_AudioDeviceID openDevice = 0;

void FillFromMixer(void* /*userdata*/, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    AudioMixer::Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

bool AudioDevice::Open() {
    if (openDevice != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("no audio output ({}); the game runs silently", SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::kChannels;
    wanted.samples = kCallbackFrames;
    wanted.callback = FillFromMixer;
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always writes
    // the format above.
    openDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (openDevice == 0) {
        LogWarning("could not open the audio output ({}); the game runs silently", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    AudioMixer::SetDeviceOpen(true);
    SDL_PauseAudioDevice(openDevice, 0);
    LogInfo("audio output open through the '{}' driver", SDL_GetCurrentAudioDriver());
    return true;
}

void AudioDevice::Close() {
    if (openDevice == 0) return;
    SDL_CloseAudioDevice(openDevice);
    openDevice = 0;
    AudioMixer::SetDeviceOpen(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isOpen() {
    return openDevice != 0;
}

}  // namespace platform
