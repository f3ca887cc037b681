#include "platform/backend/sdl/audio_output.h"

#include "platform/audio/audio_mixer.h"
#include "platform/backend/sdl/sdl_audio_output.h"
#include "platform/core/assert.h"

namespace platform::sdl {

static_assert(SdlAudioOutput::kSampleRate == AudioMixer::kSampleRate &&
                  SdlAudioOutput::kChannels == AudioMixer::kChannels,
              "the output plays frames in the mixer's format");

bool AudioOutput::Open() {
    if (!SdlAudioOutput::Open()) return false;
    SdlAudioOutput::SetAudioCallback(AudioMixer::Mix);
    AudioMixer::SetDeviceOpen(true);
    return true;
}

void AudioOutput::Close() {
    LE_ASSERT_MAIN_THREAD();
    if (!SdlAudioOutput::isOpen()) return;
    SdlAudioOutput::SetAudioCallback(nullptr);
    SdlAudioOutput::Close();
    AudioMixer::SetDeviceOpen(false);
}

bool AudioOutput::isOpen() {
    LE_ASSERT_MAIN_THREAD();
    return SdlAudioOutput::isOpen();
}

}  // namespace platform::sdl
