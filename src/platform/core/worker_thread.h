#pragma once
// WorkerThread: a thread handed a stop token, asked to stop and joined when it goes, and the waits
// that a stop request ends. Where the standard library has them these are std::jthread and
// std::stop_token; the browser toolchain's library has neither, and its page runs without threads
// (they need response headers that plain file hosts do not send), so there `kWorkerThreads` is
// false and the classes that keep workers do their work on the main thread instead. The stand-ins
// below only have to compile and behave on one thread.
#include <condition_variable>
#include <version>

#if defined(__cpp_lib_jthread)
#include <stop_token>
#include <thread>
#else
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#endif

namespace platform {

#if defined(__cpp_lib_jthread)

inline constexpr bool kWorkerThreads = true;
using StopToken = std::stop_token;
using WorkerThread = std::jthread;

// Waits until `ready()` or a stop request; returns `ready()`.
template <class Lock, class Ready>
bool WaitUnlessStopped(std::condition_variable_any& changed, Lock& lock, const StopToken& stop, Ready ready) {
    return changed.wait(lock, stop, std::move(ready));
}

// Waits until `deadline`, or until a stop request ends it early; returns true on a stop request.
template <class Lock, class TimePoint>
bool SleepUnlessStopped(std::condition_variable_any& changed, Lock& lock, const StopToken& stop, TimePoint deadline) {
    changed.wait_until(lock, stop, deadline, [] { return false; });
    return stop.stop_requested();
}

#else

inline constexpr bool kWorkerThreads = false;

class StopToken {
public:
    StopToken() = default;
    explicit StopToken(std::shared_ptr<const std::atomic<bool>> stopped) : stopped_(std::move(stopped)) {}
    bool stop_requested() const noexcept { return stopped_ && stopped_->load(); }

private:
    std::shared_ptr<const std::atomic<bool>> stopped_;
};

class WorkerThread {
public:
    WorkerThread() = default;
    template <class Work>
    explicit WorkerThread(Work work)
        : thread_([work = std::move(work), token = StopToken(stopped_)]() mutable { work(token); }) {}
    WorkerThread(WorkerThread&&) noexcept = default;
    WorkerThread& operator=(WorkerThread&& other) noexcept {
        Finish();
        stopped_ = std::move(other.stopped_);
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~WorkerThread() { Finish(); }

    void request_stop() noexcept { stopped_->store(true); }

private:
    void Finish() {
        if (!thread_.joinable()) return;
        request_stop();
        thread_.join();
    }

    std::shared_ptr<std::atomic<bool>> stopped_ = std::make_shared<std::atomic<bool>>(false);
    std::thread thread_;
};

template <class Lock, class Ready>
bool WaitUnlessStopped(std::condition_variable_any& changed, Lock& lock, const StopToken& stop, Ready ready) {
    changed.wait(lock, [&] { return stop.stop_requested() || ready(); });
    return ready();
}

template <class Lock, class TimePoint>
bool SleepUnlessStopped(std::condition_variable_any& changed, Lock& lock, const StopToken& stop, TimePoint deadline) {
    changed.wait_until(lock, deadline, [&] { return stop.stop_requested(); });
    return stop.stop_requested();
}

#endif

}  // namespace platform
