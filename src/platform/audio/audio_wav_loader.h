#pragma once
// Decoding of .wav files into AudioClips: whatever sample format the file holds (8/16/32-bit
// integer PCM, float, ...) becomes 16-bit at the file's own frequency; more than two channels are
// mixed down to stereo. Main thread (or any one thread at a time).
#include <filesystem>
#include <memory>

#include "platform/audio/audio_clip.h"

namespace platform {

// None (and a warning logged) when the file is missing, is not a wave file SDL can read, holds no
// samples, claims chunks longer than the file, or is larger than a sound may be (64 MiB); the
// lengths are checked before SDL is asked for anything.
std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);
// Hands LoadWav to the resource store for ".wav" files. The engine does this when it starts.
void RegisterWavFileLoader();

}  // namespace platform
