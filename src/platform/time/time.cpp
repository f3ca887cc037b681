#include "platform/time/time.h"

#include <algorithm>

#include "platform/core/engine_reset.h"

namespace platform {

void Time::BeginFrame(float realSeconds) {
    unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, maximumDeltaTime_);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
void Time::SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
void Time::SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    maximumDeltaTime_ = 1.0f / 3.0f;
    targetFrameRate_ = -1;
    frameCount_ = 0;
}

const ResetRegistration kReset{ResetStage::ClearState, &Time::Reset};

}  // namespace platform
