#include "platform/services/service_clock.h"

#include "platform/core/engine_reset.h"

namespace platform::services {

void ServiceClock::FollowFrames(bool follow) { followFrames_ = follow; }
void ServiceClock::AdvanceTo(double realSeconds) { frameSeconds_ = realSeconds; }

void ServiceClock::Reset() {
    followFrames_ = false;
    frameSeconds_ = 0;
}

ServiceClock::Clock::time_point ServiceClock::Now() {
    if (!followFrames_) return Clock::now();
    // Frame seconds become an offset from the clock's epoch, cut to whole ticks.
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds_)));
}

const ResetRegistration kReset{ResetStage::ClearState, &ServiceClock::Reset};

}  // namespace platform::services
