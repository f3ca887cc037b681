#include "platform/services/service_worker.h"

#include <exception>
#include <set>

#include "platform/core/log.h"
#include "platform/services/service_clock.h"

namespace platform::services {
namespace {
struct Registry {
    std::mutex mutex;
    std::set<ServiceWorker*> workers;
};
Registry& Workers() {
    static Registry registry;
    return registry;
}

void RunTask(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& e) {
        LogError("service task failed: {}", e.what());
    }
}
}  // namespace

ServiceWorker::ServiceWorker(bool ownThread) {
    if (ownThread && kWorkerThreads) thread_ = std::thread([this] { Run(); });
    std::lock_guard lock(Workers().mutex);
    Workers().workers.insert(this);
}

ServiceWorker::~ServiceWorker() {
    {
        std::lock_guard lock(Workers().mutex);
        Workers().workers.erase(this);
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ServiceWorker::Post(std::function<void()> task, std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(mutex_);
        tasks_.emplace(std::make_pair(ServiceClock::Now() + delay, nextSequence_++), std::move(task));
    }
    changed_.notify_all();
}

void ServiceWorker::WaitIdle() {
    if (!thread_.joinable()) return RunHere(true);
    std::unique_lock lock(mutex_);
    ++idleWaits_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return stopping_ || (tasks_.empty() && !running_); });
    --idleWaits_;
}

bool ServiceWorker::FirstTaskMayRun() const {
    if (tasks_.empty()) return false;
    const auto& [due, sequence] = tasks_.begin()->first;
    if (due > ServiceClock::Now()) return false;
    return !ServiceClock::followsFrames() || idleWaits_ > 0 || sequence < released_;
}

bool ServiceWorker::HasDueTask() const {
    return running_ || FirstTaskMayRun();
}

void ServiceWorker::CatchUpWithFrames() {
    std::lock_guard registryLock(Workers().mutex);
    for (ServiceWorker* worker : Workers().workers) {
        if (!worker->thread_.joinable()) {
            worker->RunHere(false);
            continue;
        }
        if (!ServiceClock::followsFrames()) continue;
        // Waking under the worker's lock: it either has not looked at the clock yet or is waiting.
        std::unique_lock lock(worker->mutex_);
        worker->released_ = worker->nextSequence_;
        // Nothing to run: it sleeps on. Waking every worker at every frame kept them spinning
        // through the lock, and took a quarter of a fast headless frame.
        if (!worker->HasDueTask()) continue;
        worker->changed_.notify_all();
        worker->changed_.wait(lock, [worker] { return worker->stopping_ || !worker->HasDueTask(); });
    }
}

void ServiceWorker::RunHere(bool all) {
    std::unique_lock lock(mutex_);
    released_ = nextSequence_;
    while (!tasks_.empty() && (all || FirstTaskMayRun())) {
        auto task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        lock.unlock();
        RunTask(task);
        lock.lock();
    }
}

void ServiceWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            changed_.wait(lock);
            continue;
        }
        if (!FirstTaskMayRun()) {
            // The frame clock only moves, and tasks are only released, at frame starts, which wake
            // the workers.
            if (ServiceClock::followsFrames())
                changed_.wait(lock);
            else
                changed_.wait_until(lock, tasks_.begin()->first.first);
            continue;
        }
        auto task = std::move(tasks_.begin()->second);
        tasks_.erase(tasks_.begin());
        running_ = true;
        lock.unlock();
        RunTask(task);
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
    tasks_.clear();
    changed_.notify_all();
}

}  // namespace platform::services
