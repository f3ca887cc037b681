#include "platform/backend/headless/surface_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/backend/sdl/sdl_painter.h"

namespace platform::headless {
namespace {
constexpr int kBitsPerPixel = 32;
}

struct SurfacePainter::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::SdlPainter> painter;

    Impl(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), kBitsPerPixel,
                                                 sdl::SdlPainter::kTextureFormat);
        if (!surface)
            throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            SDL_FreeSurface(surface);
            throw std::runtime_error(std::string("cannot draw on a surface: ") + SDL_GetError());
        }
        painter = std::make_unique<sdl::SdlPainter>(renderer);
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

int SurfacePainter::width() const {
    return impl_->surface->w;
}
int SurfacePainter::height() const {
    return impl_->surface->h;
}
Painter& SurfacePainter::painter() {
    return *impl_->painter;
}
void SurfacePainter::DropCaches() {
    impl_->painter->DropCaches();
}
void SurfacePainter::LimitTextures(std::size_t bytes) {
    impl_->painter->LimitTextures(bytes);
}

RgbImage SurfacePainter::ReadPixels() const {
    RgbImage image;
    image.width = width();
    image.height = height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * RgbImage::kChannels);
    // The software renderer draws straight into the surface; only flush what it may hold back.
    SDL_RenderFlush(impl_->renderer);
    SDL_LockSurface(impl_->surface);
    SDL_ConvertPixels(image.width, image.height, impl_->surface->format->format, impl_->surface->pixels,
                      impl_->surface->pitch, SDL_PIXELFORMAT_RGB24, image.pixels.data(),
                      image.width * RgbImage::kChannels);
    SDL_UnlockSurface(impl_->surface);
    return image;
}

Color SurfacePainter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color::Clear();
    SDL_RenderFlush(impl_->renderer);
    const SDL_Surface* s = impl_->surface;
    const int row = height() - 1 - y;
    Uint32 pixel = 0;
    std::memcpy(&pixel,
                static_cast<const std::uint8_t*>(s->pixels) + row * s->pitch + x * s->format->BytesPerPixel,
                sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace platform::headless
