#pragma once
// A backend that plays through another one but makes every frame the headless fixed step of
// 1/60 s, whatever real time the other one measured (it still asks, so a window keeps its pace):
// game time then advances by the same steps as a headless run, however fast or slow the frames
// come. The --fixed-step option puts it around the window or the page.
#include <memory>
#include <utility>

#include "platform/backend/headless/headless_backend.h"

namespace platform::headless {

class FixedStepBackend final : public Backend {
public:
    explicit FixedStepBackend(std::unique_ptr<Backend> inner) : inner_(std::move(inner)) {}

    Backend& inner() { return *inner_; }

    FrameEvents PollEvents() override { return inner_->PollEvents(); }
    float FrameSeconds() override {
        inner_->FrameSeconds();
        return HeadlessBackend::kFrameSeconds;
    }
    void Draw() override { inner_->Draw(); }
    void EndOfFrame() override { inner_->EndOfFrame(); }

private:
    std::unique_ptr<Backend> inner_;
};

}  // namespace platform::headless
