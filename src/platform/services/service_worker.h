#pragma once
// A background thread of an outside service: it runs posted tasks in order of their due time
// (ties in posting order), as a phone's service library runs its notices off the game's thread.
// Tasks must not touch game objects; they hand their results over through atomics, locks or
// MainThread::Post. Destroying the worker drops the tasks not yet started and joins the thread.
//
// Without worker threads (platform::kWorkerThreads is false: the browser's page) a worker has no
// thread: the tasks due run on the main thread at the start of each frame (CatchUpWithFrames),
// which is where the frame-following workers would have run them, and WaitIdle runs them all at
// once.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/worker_thread.h"

namespace platform::services {

class ServiceWorker {
public:
    using Clock = std::chrono::steady_clock;  // the service clock's time points (service_clock.h)

    // `ownThread` false: a worker without a thread, as every one is where there are no threads.
    explicit ServiceWorker(bool ownThread = kWorkerThreads);
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    // Any thread: runs `task` on the worker once `delay` has passed on the service clock.
    void Post(std::function<void()> task, std::chrono::milliseconds delay = std::chrono::milliseconds{0});
    // Blocks until every posted task has run, delayed ones included (tests, orderly shutdown).
    void WaitIdle();

    // Engine, at the start of a frame: runs the due tasks of the workers without a thread, and
    // when the service clock follows the frames, wakes every other worker and waits until each has
    // run the tasks now due, so a fast headless run never gets
    // ahead of its services. (On the wall clock the workers keep their own pace.) A task posted
    // after that, during the frame, waits for the next frame's catch-up however short its delay:
    // were it run at once, whether the game saw its result in this frame or the next would depend
    // on the threads' timing, and a seed would not replay the same run.
    static void CatchUpWithFrames();

private:
    void Run();
    // Without threads: runs on this thread each task that may run now (`all`: every task).
    void RunHere(bool all);
    bool HasDueTask() const;
    // The first task may run: it is due, and (following the frames) a catch-up has released it.
    bool FirstTaskMayRun() const;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks_;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t released_ = 0;  // following the frames: tasks posted before this sequence may run
    int idleWaits_ = 0;           // WaitIdle calls in progress release every task
    bool running_ = false;  // a task is executing
    bool stopping_ = false;
    std::thread thread_;  // none without worker threads
};

}  // namespace platform::services
