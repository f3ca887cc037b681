#include "platform/backend/sdl/sdl_canvas.h"

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace platform::sdl {
namespace {
constexpr float kAspect = static_cast<float>(SdlBackend::kCanvasWidth) / SdlBackend::kCanvasHeight;
}  // namespace

SdlCanvas::SdlCanvas(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), painter_(std::make_unique<SdlPainter>(renderer)) {
    Fit();
}

void SdlCanvas::Fit() {
    int outputW = 1, outputH = 1, windowW = 1, windowH = 1;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    pointScale_ = windowW > 0 ? static_cast<float>(outputW) / static_cast<float>(windowW) : 1.0f;
    box_ = Letterbox::Fit(outputW, outputH, kAspect);
    Screen::SetSize(box_.width, box_.height);
    painter_->SetViewport({box_.x, box_.y, box_.width, box_.height});
}

SdlInput::Placement SdlCanvas::InputPlacement() const {
    SdlInput::Placement placement{box_, pointScale_};
    SDL_GetRendererOutputSize(renderer_, &placement.outputWidth, &placement.outputHeight);
    SDL_RenderGetViewport(renderer_, &placement.fingerArea);
    return placement;
}

void SdlCanvas::DrawFrame(Color background) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    painter_->SetViewport({box_.x, box_.y, box_.width, box_.height});
    RenderFrame(*painter_, background);
}

RgbImage SdlCanvas::Read() const {
    RgbImage image;
    image.width = box_.width;
    image.height = box_.height;
    image.pixels.resize(static_cast<std::size_t>(box_.width) * box_.height * RgbImage::kChannels);
    // With no rectangle SDL reads the viewport, which is the canvas.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.pixels.data(),
                             box_.width * RgbImage::kChannels) != 0) {
        LogError("cannot read the screen ({})", SDL_GetError());
        return {};
    }
    return image;
}

}  // namespace platform::sdl
