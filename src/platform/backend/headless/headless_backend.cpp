#include "platform/backend/headless/headless_backend.h"

#include <limits>

#include "platform/audio/audio_mixer.h"
#include "platform/core/memory.h"
#include "platform/render/png_loader.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace platform::headless {

HeadlessBackend::HeadlessBackend() {
    PngLoader::Register();
    ScreenCapture::SetFrameReader(this, [this] { return ReadFrame(); });
}

HeadlessBackend::~HeadlessBackend() {
    ScreenCapture::ClearFrameReader(this);
}

void HeadlessBackend::QueueDrag(Vector2 from, Vector2 to, int frames) {
    QueuePointer({true, true, false, from});
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        QueuePointer({false, true, false, from + (to - from) * t});
    }
    QueuePointer({false, false, true, to});
}

void HeadlessBackend::QueueKeyPress(Key key) {
    keyQueue_.push_back(KeyboardState::Bit(key));
}

FrameEvents HeadlessBackend::PollEvents() {
    AudioMixer::Advance(kFrameSeconds);  // no device here: sound positions follow the frame's real time
    FrameEvents events = std::move(pending_);
    pending_ = {};
    if (!pointerQueue_.empty()) {
        last_ = pointerQueue_.front();
        pointerQueue_.pop_front();
    } else {
        last_ = {false, false, false, last_.position};
    }
    events.pointer = last_;

    // A scripted press is down for one frame and released at the next.
    keyboard_.down = 0;
    keyboard_.held = 0;
    if (!keyQueue_.empty()) {
        keyboard_.down = keyboard_.held = keyQueue_.front();
        keyQueue_.pop_front();
    }
    events.keyboard = keyboard_;
    drawnThisFrame_ = false;
    return events;
}

void HeadlessBackend::DrawOnSurface() {
    if (!surface_ || surface_->width() != Screen::width() || surface_->height() != Screen::height())
        surface_ = std::make_unique<SurfacePainter>(Screen::width(), Screen::height());
    surface_->LimitTextures(drawEveryFrame_ ? std::numeric_limits<std::size_t>::max()
                                            : kCaptureTextureBytes);
    RenderFrame(surface_->painter(), kBackground);
    drawnThisFrame_ = true;
}

void HeadlessBackend::Draw() {
    if (drawEveryFrame_) DrawOnSurface();
    if (drawHandler_) drawHandler_();
}

RgbImage HeadlessBackend::ReadFrame() {
    if (drawnThisFrame_) return surface_->ReadPixels();
    DrawOnSurface();
    // The drawing is on the surface now: its textures go before the pixels are copied out and the
    // capture goes on to encode them, which needs memory of its own. The allocator keeps the pages
    // they freed, and the holes left by one capture's textures rarely fit the next one's, so without
    // giving them back the peak memory climbs a little at every share picture.
    if (!drawEveryFrame_) {
        surface_->DropCaches();
        ReclaimMemory();
    }
    return surface_->ReadPixels();
}

void HeadlessBackend::EndOfFrame() {
    if (endOfFrameHandler_) endOfFrameHandler_();
}

}  // namespace platform::headless
