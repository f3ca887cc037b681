// The .wav loader on any file.
#include "fuzz_input.h"
#include "platform/audio/audio_wav_loader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The decoded sound is dropped; a refused file is a normal outcome, a crash is not.
    platform::LoadWav(fuzz::WriteScratchFile(data, size, "sound.wav"));
    return 0;
}
