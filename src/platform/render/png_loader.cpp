#include "platform/render/png_loader.h"

#include <png.h>

#include <cstdint>
#include <string>

#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace platform {
namespace {

// Eight times a portrait screen's pixels, more than any sprite the game draws: 64 MiB as RGBA.
// Decoding allocates what the header claims, so a short file claiming more is refused first.
constexpr std::uint64_t kMaxImagePixels = std::uint64_t{4096} * 4096;

std::shared_ptr<Image> Refuse(png_image& png, const std::filesystem::path& file, const std::string& problem) {
    png_image_free(&png);
    LogError("cannot read the image {} ({})", file.string(), problem);
    return nullptr;
}

}  // namespace

std::shared_ptr<Image> PngLoader::LoadImage(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return Refuse(png, file, png.message);
    if (std::uint64_t{png.width} * png.height > kMaxImagePixels)
        return Refuse(png, file, fmt::format("it claims {}x{} pixels, more than an image may have",
                                             png.width, png.height));
    // Image keeps bytes in the order R, G, B, A: the decoder writes its rows straight into the
    // image's pixels, with no decoded copy in between (a screen-sized picture is 8 MB), and turns
    // palettes and transparent colours into alpha.
    png.format = PNG_FORMAT_RGBA;
    auto image = std::make_shared<Image>(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image->data(), 0, nullptr)) return Refuse(png, file, png.message);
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
