/*
 * Connects the mixer to SDL's sound device. Opening installs Mix as the device's callback before
 * the mixer is told that a device now drives it, and a failed open leaves the mixer on Advance.
 */
#include "platform/audio_output.h"

#include "platform/audio_mixer.h"
#include "platform/backend/sdl/sdl_audio_output.h"

namespace platform {

static_assert(sdl::SdlAudioOutput::kSampleRate == AudioMixer::kSampleRate &&
                  sdl::SdlAudioOutput::kChannels == AudioMixer::kChannels,
              "the output plays frames in the mixer's format");

bool AudioOutput::Open() {
    if (!sdl::SdlAudioOutput::Open()) return false;
    sdl::SdlAudioOutput::SetAudioCallback(AudioMixer::Mix);
    AudioMixer::SetDeviceOpen(true);
    return true;
}

void AudioOutput::Close() {
    if (!sdl::SdlAudioOutput::isOpen()) return;
    // Advance stays ignored until the last step, when nothing pulls Mix any more, so positions
    // never have two clocks.
    sdl::SdlAudioOutput::SetAudioCallback(nullptr);
    sdl::SdlAudioOutput::Close();
    AudioMixer::SetDeviceOpen(false);
}

bool AudioOutput::isOpen() {
    return sdl::SdlAudioOutput::isOpen();
}

}  // namespace platform
