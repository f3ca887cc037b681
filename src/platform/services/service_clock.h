#pragma once
// The clock that the stand-in services' delays run on. By default it is the wall clock, as on a
// phone. A headless run goes through its frames far faster than real time, so there it follows
// the application's real frame time instead (Time::unscaledTime): half a second of loading is
// then half a second of the run's own time, whatever the machine's speed. Any thread.
#include <atomic>
#include <chrono>

namespace platform::services {

class ServiceClock {
public:
    using Clock = std::chrono::steady_clock;
    static void FollowFrames(bool follow);
    static bool followsFrames() { return followFrames_; }
    // Engine: the application's real time at the start of the frame, in seconds.
    static void AdvanceTo(double realSeconds);
    static Clock::time_point Now();
    // Back to the wall clock, at a frame time of 0.
    static void Reset();

private:
    static inline std::atomic<bool> followFrames_{false};
    static inline std::atomic<double> frameSeconds_{0};
};

}  // namespace platform::services
