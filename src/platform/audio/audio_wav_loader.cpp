#include "platform/audio/audio_wav_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

// Over six minutes of CD-quality stereo, longer than any sound the game plays. A file, or the sample
// data SDL decodes from it, beyond this is refused rather than allocated.
constexpr std::size_t kMaxSoundBytes = std::size_t{64} << 20;

constexpr std::size_t kRiffHeaderBytes = 12;  // "RIFF", the RIFF length, "WAVE"
constexpr std::size_t kChunkHeaderBytes = 8;  // the chunk's name and length

// Owns what SDL_LoadWAV hands back.
struct WavBuffer {
    Uint8* data = nullptr;
    Uint32 length = 0;
    ~WavBuffer() { SDL_FreeWAV(data); }
};

std::uint32_t ReadLittleEndian32(const std::vector<Uint8>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::optional<std::vector<Uint8>> ReadWholeFile(const std::filesystem::path& file, std::string& why) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        why = error.message();
        return std::nullopt;
    }
    if (size > kMaxSoundBytes) {
        why = "the file is larger than a sound may be";
        return std::nullopt;
    }
    std::vector<Uint8> bytes(static_cast<std::size_t>(size));
    if (bytes.empty()) return bytes;
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        why = "the file cannot be read";
        return std::nullopt;
    }
    return bytes;
}

// What is wrong with the file's chunk layout, or empty when every chunk fits inside the file and the
// format and some sample data are there. SDL trusts the lengths a header claims, so a short file
// claiming gigabytes would make it allocate them.
std::string LayoutProblem(const std::vector<Uint8>& bytes) {
    if (bytes.size() < kRiffHeaderBytes || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return "it is not a RIFF wave file";
    bool hasFormat = false;
    bool hasSamples = false;
    std::size_t at = kRiffHeaderBytes;
    while (bytes.size() - at >= kChunkHeaderBytes) {
        const std::string_view name(reinterpret_cast<const char*>(bytes.data() + at), 4);
        const std::size_t length = ReadLittleEndian32(bytes, at + 4);
        const std::size_t room = bytes.size() - at - kChunkHeaderBytes;
        if (length > room)
            return fmt::format("its \"{}\" chunk claims {} bytes where {} remain", name, length, room);
        if (name == "fmt ") hasFormat = true;
        if (name == "data" && length > 0) hasSamples = true;
        at += kChunkHeaderBytes + length + (length & 1);  // chunks are padded to an even length
        if (at > bytes.size()) break;                     // a last pad byte may be missing
    }
    if (!hasFormat) return "it has no format chunk";
    if (!hasSamples) return "it holds no samples";
    return {};
}

}  // namespace

std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file) {
    std::string why;
    const auto bytes = ReadWholeFile(file, why);
    if (bytes) why = LayoutProblem(*bytes);
    if (!why.empty()) {
        LogWarning("cannot read the sound {}: {}", file.string(), why);
        return nullptr;
    }

    SDL_AudioSpec source{};
    WavBuffer wav;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, &source,
                       &wav.data, &wav.length) == nullptr) {
        LogWarning("cannot read the sound {}: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    if (wav.length == 0 || wav.length > kMaxSoundBytes) {
        LogWarning("cannot read the sound {}: it decodes to {} bytes of samples", file.string(), wav.length);
        return nullptr;
    }
    const int channels = std::min<int>(source.channels, AudioClip::kMaxChannels);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), source.freq) < 0) {
        LogWarning("cannot convert the sound {}: {}", file.string(), SDL_GetError());
        return nullptr;
    }
    // SDL converts in place, in a buffer len_mult times the input's size.
    std::vector<Uint8> converting(static_cast<std::size_t>(wav.length) * std::max(cvt.len_mult, 1));
    std::memcpy(converting.data(), wav.data, wav.length);
    std::size_t converted = wav.length;
    if (cvt.needed) {
        cvt.buf = converting.data();
        cvt.len = static_cast<int>(wav.length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            LogWarning("cannot convert the sound {}: {}", file.string(), SDL_GetError());
            return nullptr;
        }
        converted = static_cast<std::size_t>(cvt.len_cvt);
    }
    AudioClip::Pcm16 pcm{std::vector<std::int16_t>(converted / sizeof(std::int16_t))};
    if (pcm.samples.empty()) {
        LogWarning("cannot read the sound {}: it holds less than one sample", file.string());
        return nullptr;
    }
    std::memcpy(pcm.samples.data(), converting.data(), pcm.samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(pcm), channels, source.freq, file.stem().string());
}

void RegisterWavFileLoader() {
    Resources::RegisterFileLoader(
        ".wav", [](const std::filesystem::path& file) -> std::shared_ptr<Asset> { return LoadWav(file); });
}

}  // namespace platform
