#pragma once
// The headless backend: fixed 1/60 s frames as fast as the machine allows, a scripted primary
// pointer and keys, and no devices. Tests, simulations and the autoplay demo run on it.
//
// Drawing is off unless asked for: EnableDrawing() draws every frame on a software surface of the
// screen's size, and a screen capture without it draws the frame on that surface at the moment it
// is asked for (at the end of the frame, where captures belong). A frame drawn only for a capture
// keeps at most kCaptureTextureBytes of textures while it draws, and none once its pixels are
// read: a software texture is a second copy of its image in memory, and a capture now and then (a
// share picture) would otherwise add a copy of every image it ever showed to the peak memory.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

#include "platform/backend/headless/surface_painter.h"
#include "platform/engine/engine.h"

namespace platform::headless {

class HeadlessBackend : public Backend {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr Color kBackground = Color::Black();
    // What a frame drawn for a capture keeps of its images' textures while it draws, and of its
    // lines' apart. Small: the screens a share picture shows hold more than this in images and text,
    // so with a larger allowance every capture of a fuller screen than the last raised the peak
    // memory, up to the allowance.
    static constexpr std::size_t kCaptureTextureBytes = std::size_t{256} << 10;

    HeadlessBackend();
    ~HeadlessBackend() override;

    // Pointer states for the coming frames, one per frame; after the queue runs out the pointer
    // stays where it was, released.
    void QueuePointer(const PointerState& state) { pointerQueue_.push_back(state); }
    // Presses at `from`, drags in `frames` even steps to `to`, and releases there.
    void QueueDrag(Vector2 from, Vector2 to, int frames);
    // The key is pressed in the next frame: down and held for that frame only.
    void QueueKeyPress(Key key);
    void PostFocus(bool focused) { pending_.focusChanges.push_back(focused); }
    void PostPause(bool paused) { pending_.pauseChanges.push_back(paused); }
    void PostQuit() { pending_.quitRequested = true; }
    // Called at the drawing step of every frame (after the surface drawing, when that is on).
    void SetDrawHandler(std::function<void()> handler) { drawHandler_ = std::move(handler); }
    void SetEndOfFrameHandler(std::function<void()> handler) { endOfFrameHandler_ = std::move(handler); }

    // Draws every frame on the software surface.
    void EnableDrawing(bool enabled = true) { drawEveryFrame_ = enabled; }
    // The surface of the latest drawing; none until something drew.
    SurfacePainter* surface() { return surface_.get(); }

    FrameEvents PollEvents() override;
    float FrameSeconds() override { return kFrameSeconds; }
    void Draw() override;
    void EndOfFrame() override;

private:
    void DrawOnSurface();
    RgbImage ReadFrame();

    std::deque<PointerState> pointerQueue_;
    PointerState last_;
    std::deque<std::uint32_t> keyQueue_;  // keys going down, one bit set per frame
    KeyboardState keyboard_;
    FrameEvents pending_;
    std::function<void()> drawHandler_;
    std::function<void()> endOfFrameHandler_;
    std::unique_ptr<SurfacePainter> surface_;
    bool drawEveryFrame_ = false;
    bool drawnThisFrame_ = false;
};

}  // namespace platform::headless
