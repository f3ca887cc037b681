#include "platform/png_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/log.h"
#include "platform/resources.h"

namespace platform {

std::shared_ptr<Image> PngLoader::LoadImage(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        LogError("cannot read the image {} ({})", file.string(), IMG_GetError());
        return nullptr;
    }
    // Image keeps bytes in the order R, G, B, A, which is SDL's RGBA32 on every machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        LogError("cannot convert the image {} ({})", file.string(), SDL_GetError());
        return nullptr;
    }
    auto image = std::make_shared<Image>(rgba->w, rgba->h);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(std::uint32_t);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image->At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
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
