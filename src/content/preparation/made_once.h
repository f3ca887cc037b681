#pragma once
// MadeOnce<T>: something costly made at most once, by whichever thread asks for it first. A thread
// that asks while another is making it waits for that one's result, so a background worker can make
// ahead what the main thread will need, and the main thread, if it gets there first, makes it
// itself: either way every caller gets the very same object. A maker that gives up (it throws
// PreparationCancelled when its stop token fires) leaves nothing made, and the next caller makes it
// afresh. Safe from any thread.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/core/worker_thread.h"

namespace content::preparation {

// Thrown by a maker that stopped because its stop token was triggered.
struct PreparationCancelled {};

template <class T>
class MadeOnce {
public:
    using Maker = std::function<std::shared_ptr<T>(platform::StopToken)>;

    explicit MadeOnce(Maker make) : make_(std::move(make)) {}
    MadeOnce(const MadeOnce&) = delete;
    MadeOnce& operator=(const MadeOnce&) = delete;

    // The object, made now by this thread unless it is made already or being made (then it waits).
    // With a stop token that fires while this thread makes it, throws PreparationCancelled.
    const std::shared_ptr<T>& Get(platform::StopToken stop = {}) {
        if (IsMade()) return made_;  // never written again once made
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return state_ != State::Making; });
        if (state_ == State::Made) return made_;
        state_ = State::Making;
        lock.unlock();
        std::shared_ptr<T> made;
        try {
            made = make_(stop);
        } catch (...) {
            lock.lock();
            state_ = State::Idle;
            changed_.notify_all();
            throw;
        }
        lock.lock();
        made_ = std::move(made);
        state_ = State::Made;
        ready_.store(true, std::memory_order_release);
        changed_.notify_all();
        return made_;
    }
    // True once made: Get() then answers at once.
    bool IsMade() const { return ready_.load(std::memory_order_acquire); }

private:
    enum class State { Idle, Making, Made };

    Maker make_;
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Idle;
    std::shared_ptr<T> made_;
    std::atomic<bool> ready_{false};
};

}  // namespace content::preparation
