#include "platform/png_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/resources.h"

namespace platform {
namespace {

// Eight times a portrait screen's pixels, more than any sprite the game draws: 64 MiB as RGBA.
// Decoding allocates what the header claims, so a short file claiming more is refused first.
constexpr std::uint64_t kMaxImagePixels = std::uint64_t{4096} * 4096;

// The signature, then the header chunk's length and name, then its width and height.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kHeaderNameAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;
constexpr std::size_t kHeaderBytes = 24;

std::uint32_t ReadBigEndian32(const std::array<char, kHeaderBytes>& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// What is wrong with the file's header, or empty when it is a PNG header of a size we may decode.
std::string HeaderProblem(const std::filesystem::path& file) {
    std::array<char, kHeaderBytes> bytes{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(bytes.data(), bytes.size())) return "it is too short for a PNG file";
    if (std::string_view(bytes.data(), kPngSignature.size()) != kPngSignature ||
        std::string_view(bytes.data() + kHeaderNameAt, 4) != "IHDR")
        return "it is not a PNG file";
    const std::uint64_t width = ReadBigEndian32(bytes, kWidthAt);
    const std::uint64_t height = ReadBigEndian32(bytes, kHeightAt);
    if (width * height > kMaxImagePixels)
        return fmt::format("it claims {}x{} pixels, more than an image may have", width, height);
    return {};
}

}  // namespace

std::shared_ptr<Image> PngLoader::LoadImage(const std::filesystem::path& file) {
    if (const std::string problem = HeaderProblem(file); !problem.empty()) {
        LogError("cannot read the image {} ({})", file.string(), problem);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* loaded = source ? IMG_LoadPNG_RW(source) : nullptr;
    if (source) SDL_RWclose(source);
    if (!loaded) {
        LogError("cannot read the image {} ({})", file.string(), IMG_GetError());
        return nullptr;
    }
    // Image keeps bytes in the order R, G, B, A, which is SDL's RGBA32 on every machine. Blitting
    // straight into its pixels needs no second converted surface (a screen-sized picture is 8 MB);
    // a blit without blending copies alpha as it is, and a colour key leaves the transparent
    // pixels the image starts with.
    auto image = std::make_shared<Image>(loaded->w, loaded->h);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(
        image->data(), image->width(), image->height(), 32,
        image->width() * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGBA32);
    const bool copied = target && SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE) == 0 &&
                        SDL_BlitSurface(loaded, nullptr, target, nullptr) == 0;
    SDL_FreeSurface(target);
    SDL_FreeSurface(loaded);
    if (!copied) {
        LogError("cannot convert the image {} ({})", file.string(), SDL_GetError());
        return nullptr;
    }
    return image;
}

void PngLoader::Register() {
    Resources::RegisterFileLoader(".png", [](const std::filesystem::path& file) -> std::shared_ptr<Asset> {
        auto image = LoadImage(file);
        if (!image) return nullptr;
        return std::make_shared<Sprite>(std::move(image));
    });
}

}  // namespace platform
