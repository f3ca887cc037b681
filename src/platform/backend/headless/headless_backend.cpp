#include "platform/backend/headless/headless_backend.h"

namespace platform {

void HeadlessBackend::QueueDrag(Vector2 from, Vector2 to, int frames) {
    QueuePointer({true, true, false, from});
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        QueuePointer({false, true, false, from + (to - from) * t});
    }
    QueuePointer({false, false, true, to});
}

FrameEvents HeadlessBackend::PollEvents() {
    FrameEvents events = std::move(pending_);
    pending_ = {};
    if (!pointerQueue_.empty()) {
        last_ = pointerQueue_.front();
        pointerQueue_.pop_front();
    } else {
        last_ = {false, false, false, last_.position};
    }
    events.pointer = last_;
    return events;
}

void HeadlessBackend::Draw() {
    if (drawHandler_) drawHandler_();
}

void HeadlessBackend::EndOfFrame() {
    if (endOfFrameHandler_) endOfFrameHandler_();
}

}  // namespace platform
