#pragma once
// The game's portrait canvas (SdlBackend::kCanvasWidth × kCanvasHeight in shape) on a window's SDL
// renderer, shared by the desktop's window and the
// browser's page: as large as fits in the renderer's output, centred, the rest black bars (see
// letterbox.h); it is the Screen, and the painter draws into it. Fit() again after every resize.
// A frame is the bars and then the game's picture; reading it back gives the canvas alone.
// Main thread only.
#include <SDL.h>

#include <memory>

#include "platform/backend/sdl/letterbox.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/sdl_painter.h"
#include "platform/render/screen_capture.h"

namespace platform::sdl {

class SdlCanvas {
public:
    // Neither is owned; both must outlive the canvas. Fits itself at once.
    SdlCanvas(SDL_Window* window, SDL_Renderer* renderer);

    // Letterboxes the canvas in the renderer's output as it is now and makes it the screen.
    void Fit();
    // Where input lands on the canvas, for SdlInput.
    SdlInput::Placement InputPlacement() const;
    // The bars around the canvas, then the frame inside it (RenderFrame), `background` where no
    // camera draws.
    void DrawFrame(Color background);
    // The canvas as drawn so far; empty (an error logged) when it cannot be read.
    RgbImage Read() const;

    SdlPainter& painter() { return *painter_; }
    const Letterbox& box() const { return box_; }
    // Output pixels per window coordinate (high-density screens).
    float pointScale() const { return pointScale_; }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlPainter> painter_;
    Letterbox box_;
    float pointScale_ = 1;
};

}  // namespace platform::sdl
