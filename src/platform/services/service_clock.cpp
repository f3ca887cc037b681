#include "platform/services/service_clock.h"

namespace platform::services {

ServiceClock::Clock::time_point ServiceClock::Now() {
    if (!followFrames_) return Clock::now();
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds_)));
}

}  // namespace platform::services
