#pragma once
// A queue of work for the main thread. Any thread may Post; the engine drains the queue once per
// frame, at the very start of Engine::RunFrame (before the backend's events), running the tasks in
// the order they were posted. A task posted while the queue drains runs in the next frame. This is
// how notices of outside services (advertisement rewards, readiness checks, finished requests) get
// back to the thread that owns the game's objects.
#include <functional>

namespace platform {

class MainThread {
public:
    // Any thread. What the task throws is logged and swallowed.
    static void Post(std::function<void()> task);
    // True on the thread that runs main() (the engine's).
    static bool IsMainThread();
    // Engine only: runs the tasks posted before this call.
    static void Drain();
    // Drops every queued task (engine reset).
    static void Reset();
};

}  // namespace platform
