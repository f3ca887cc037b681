#include "content/preparation/preparation_queue.h"

#include <algorithm>
#include <exception>

#include "content/preparation/made_once.h"
#include "platform/core/log.h"

namespace content::preparation {
namespace {
void RunJob(const PreparationQueue::Job& job, const platform::StopToken& stop) {
    try {
        job(stop);
    } catch (const PreparationCancelled&) {
    } catch (const std::exception& e) {
        platform::LogError("a preparation failed: {}", e.what());
    }
}
}  // namespace

int PreparationQueue::DefaultWorkers() {
    constexpr int kMostWorkers = 3;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // 8 cores give 3 workers and 2 give 1; an unknown count is reported as 0, and -1 is raised to
    // 1.
    return std::clamp(cores - 1, 1, kMostWorkers);
}

PreparationQueue::PreparationQueue(int workers, bool onWorkerThreads) : makesAhead_(workers > 0) {
    for (int i = 0; i < (onWorkerThreads ? workers : 0); ++i)
        workers_.emplace_back([this](platform::StopToken stop) { Work(stop); });
}

PreparationQueue::~PreparationQueue() {
    Stop();
}

void PreparationQueue::Add(Job job) {
    {
        std::scoped_lock lock(mutex_);
        if (stopped_ || !makesAhead_) return;
        if (holding_) {
            held_.push_back(std::move(job));
            return;
        }
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void PreparationQueue::Hold() {
    std::scoped_lock lock(mutex_);
    holding_ = true;
}

void PreparationQueue::ReleaseHeld() {
    {
        std::scoped_lock lock(mutex_);
        holding_ = false;
        for (auto& job : held_) jobs_.push_back(std::move(job));
        held_.clear();
    }
    changed_.notify_all();
}

bool PreparationQueue::IsIdle() const {
    std::scoped_lock lock(mutex_);
    return jobs_.empty() && held_.empty() && running_ == 0;
}

void PreparationQueue::WaitUntilIdle() {
    if (workers_.empty()) {
        while (RunNext()) {
        }
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && held_.empty() && running_ == 0; });
}

void PreparationQueue::RunSlice(std::chrono::steady_clock::duration budget) {
    if (!workers_.empty()) return;
    const auto end = std::chrono::steady_clock::now() + budget;
    while (RunNext() && std::chrono::steady_clock::now() < end) {
    }
}

bool PreparationQueue::RunNext() {
    Job job;
    {
        std::scoped_lock lock(mutex_);
        if (jobs_.empty()) return false;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
    }
    RunJob(job, {});
    std::scoped_lock lock(mutex_);
    --running_;
    return true;
}

void PreparationQueue::Stop() {
    {
        std::scoped_lock lock(mutex_);
        stopped_ = true;
        jobs_.clear();
        held_.clear();
    }
    // All are asked before any is joined, so running jobs wind down side by side.
    for (auto& worker : workers_) worker.request_stop();
    changed_.notify_all();
    workers_.clear();  // joins
}

void PreparationQueue::Work(platform::StopToken stop) {
    std::unique_lock lock(mutex_);
    while (true) {
        platform::WaitUnlessStopped(changed_, lock, stop, [this] { return !jobs_.empty(); });
        if (stop.stop_requested()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        RunJob(job, stop);
        lock.lock();
        --running_;
        changed_.notify_all();
    }
}

}  // namespace content::preparation
