#include "platform/audio_wav_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

// Owns what SDL_LoadWAV hands back.
struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

}  // namespace

std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file) {
    SDL_AudioSpec source{};
    WavBuffer wav;
    if (SDL_LoadWAV(file.string().c_str(), &source, &wav.data, &wav.length) == nullptr) {
        LogWarning("cannot read the sound {}: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    const int channels = std::min<int>(source.channels, AudioClip::kMaxChannels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), source.freq) < 0) {
        LogWarning("cannot convert the sound {}: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    // SDL converts in place, in a buffer len_mult times the input's size.
    std::vector<Uint8> bytes(static_cast<std::size_t>(wav.length) * std::max(cvt.len_mult, 1));
    std::memcpy(bytes.data(), wav.data, wav.length);
    std::size_t converted = wav.length;
    if (cvt.needed) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(wav.length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            LogWarning("cannot convert the sound {}: {}", file.string(), SDL_GetError());
            return nullptr;
        }
        converted = static_cast<std::size_t>(cvt.len_cvt);
    }
    std::vector<float> samples(converted / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(std::move(samples), channels, source.freq, file.stem().string());
}

void RegisterWavFileLoader() {
    Resources::RegisterFileLoader(
        ".wav", [](const std::filesystem::path& file) -> std::shared_ptr<Asset> { return LoadWav(file); });
}

}  // namespace platform
