#include "platform/services/service_worker.h"

#include <exception>

#include "platform/log.h"

namespace platform {

ServiceWorker::ServiceWorker() : thread_([this] { Run(); }) {}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ServiceWorker::Post(std::function<void()> task, std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace(std::make_pair(Clock::now() + delay, nextSequence_++), std::move(task));
    }
    changed_.notify_all();
}

void ServiceWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || (tasks_.empty() && !running_); });
}

void ServiceWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const auto due = tasks_.begin()->first.first;
        if (Clock::now() < due) {
            changed_.wait_until(lock, due);
            continue;
        }
        auto task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        running_ = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            LogError("service task failed: {}", e.what());
        }
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
    tasks_.clear();
    changed_.notify_all();
}

}  // namespace platform
