#include "content/preparation/preparer.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/time/time.h"

namespace content::preparation {

Preparer::Preparer(std::shared_ptr<PreparationQueue> queue, bool waitForWork,
                   std::function<bool()> isMusicMade)
    : queue_(std::move(queue)), waitForWork_(waitForWork), isMusicMade_(std::move(isMusicMade)) {}

void Preparer::WhenMusicReady(std::function<void()> task) {
    if (waitForWork_ || isMusicMade_())
        task();
    else
        waitingForMusic_.push_back(std::move(task));
}

void Preparer::OnCreate() {
    instance.ClaimOrDestroy(*this);
}

void Preparer::Update() {
    // The first Update comes before the first frame is drawn, the second after it was shown.
    if (updates_ < 2 && ++updates_ == 2) queue_->ReleaseHeld();
    if (const auto now = std::chrono::steady_clock::now(); now >= nextSlice_) {
        nextSlice_ = now + kFramePeriod;
        queue_->RunSlice(kSliceOfFrame);
    }
    if (!allPrepared_ && updates_ == 2 && queue_->IsIdle()) {
        allPrepared_ = true;
        platform::LogDebug("everything prepared ahead by frame {}", platform::Time::frameCount());
    }
    if (waitingForMusic_.empty()) return;
    // A queue with nothing left to do will not make the track: then the load does.
    if (!isMusicMade_() && !queue_->IsIdle()) return;
    auto tasks = std::exchange(waitingForMusic_, {});
    for (auto& task : tasks) task();
}

void Preparer::OnApplicationQuit() {
    queue_->Stop();
}

void Preparer::OnDestroy() {
    queue_->Stop();
}

void WhenMusicReady(std::function<void()> task) {
    if (Preparer::instance)
        Preparer::instance->WhenMusicReady(std::move(task));
    else
        task();
}

}  // namespace content::preparation
