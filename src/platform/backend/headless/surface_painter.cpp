#include "platform/backend/headless/surface_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/backend/sdl/sdl_painter.h"

namespace platform {

struct SurfacePainter::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;

    Impl(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                 SDL_PIXELFORMAT_RGBA32);
        if (!surface) throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            SDL_FreeSurface(surface);
            throw std::runtime_error(std::string("cannot draw on a surface: ") + SDL_GetError());
        }
        painter = std::make_unique<SdlPainter>(renderer);
        painter->Clear(Color::Black());
    }
    ~Impl() {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

SurfacePainter::SurfacePainter(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {}

SurfacePainter::~SurfacePainter() = default;

int SurfacePainter::width() const { return impl_->surface->w; }
int SurfacePainter::height() const { return impl_->surface->h; }
Painter& SurfacePainter::painter() { return *impl_->painter; }

RgbImage SurfacePainter::ReadPixels() const {
    RgbImage image;
    image.width = width();
    image.height = height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * RgbImage::kChannels);
    // The software renderer draws straight into the surface; only flush what it may hold back.
    SDL_RenderFlush(impl_->renderer);
    SDL_LockSurface(impl_->surface);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(impl_->surface->pixels) + y * impl_->surface->pitch;
        std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(y) * image.width * RgbImage::kChannels;
        for (int x = 0; x < image.width; ++x) std::memcpy(out + x * RgbImage::kChannels, row + x * 4, RgbImage::kChannels);
    }
    SDL_UnlockSurface(impl_->surface);
    return image;
}

Color SurfacePainter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color::Clear();
    SDL_RenderFlush(impl_->renderer);
    const int row = height() - 1 - y;
    const auto* p = static_cast<const std::uint8_t*>(impl_->surface->pixels) + row * impl_->surface->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace platform
