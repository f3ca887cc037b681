#include "platform/backend/headless/surface_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/backend/sdl/sdl_painter.h"

namespace platform::headless {
namespace {
constexpr int kBitsPerPixel = 32;

// The surface's side for a screen side scaled by `scale`, at least one pixel.
int ScaledSide(int side, double scale) {
    return std::max(1, static_cast<int>(std::lround(side * scale)));
}
}  // namespace

struct SurfacePainter::Impl {
    int width, height;  // the screen's
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::SdlPainter> painter;

    Impl(int screenWidth, int screenHeight)
        : width(std::max(screenWidth, 1)), height(std::max(screenHeight, 1)) {
        const double pixels = static_cast<double>(width) * height;
        const double scale = std::min(1.0, std::sqrt(static_cast<double>(kLargestPixels) / pixels));
        surface = SDL_CreateRGBSurfaceWithFormat(0, ScaledSide(width, scale), ScaledSide(height, scale),
                                                 kBitsPerPixel, sdl::SdlPainter::kTextureFormat);
        if (!surface)
            throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            SDL_FreeSurface(surface);
            throw std::runtime_error(std::string("cannot draw on a surface: ") + SDL_GetError());
        }
        // The painter draws in the screen's pixels; the renderer scales them onto the surface.
        SDL_RenderSetScale(renderer, static_cast<float>(surface->w) / width,
                           static_cast<float>(surface->h) / height);
        painter = std::make_unique<sdl::SdlPainter>(renderer);
        painter->SetViewport({0, 0, width, height});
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
    return impl_->width;
}
int SurfacePainter::height() const {
    return impl_->height;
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
    image.width = impl_->surface->w;
    image.height = impl_->surface->h;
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
    const int column = x * s->w / width();
    const int row = (height() - 1 - y) * s->h / height();
    Uint32 pixel = 0;
    std::memcpy(
        &pixel,
        static_cast<const std::uint8_t*>(s->pixels) + row * s->pitch + column * s->format->BytesPerPixel,
        sizeof pixel);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace platform::headless
