#pragma once
// PreparationQueue: background workers that make costly things (art, music) ahead of their first use,
// taking jobs in the order they were added. A job is handed a stop token; stopping the queue drops
// the jobs not started and asks the running ones to stop (a job that gives up throws
// PreparationCancelled), then joins the workers. Jobs should only fill MadeOnce slots: what they
// make is then found, finished, by whoever asks for it, or made by the asker if no worker got there
// first, so the results never depend on the workers' timing. A queue of no workers makes nothing
// ahead: it drops the jobs added, and everything is made by whoever first asks for it. Add and Stop
// from one thread (the main thread); the jobs run on the workers.
//
// Where there are no worker threads (platform::kWorkerThreads false: the browser's page) a queue
// that makes ahead leaves the jobs to its owner, who runs them a slice at a time on the main thread
// (RunSlice).
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/worker_thread.h"

namespace content::preparation {

class PreparationQueue {
public:
    using Job = std::function<void(platform::StopToken)>;

    // Workers to use on this machine: one fewer than its cores (the main thread keeps one), at
    // least one, at most three.
    static int DefaultWorkers();

    // `workers` 0: nothing is made ahead, the jobs added are dropped. Otherwise the jobs run on that
    // many worker threads or, without them (always where there are none), in the owner's slices.
    explicit PreparationQueue(int workers = DefaultWorkers(), bool onWorkerThreads = platform::kWorkerThreads);
    ~PreparationQueue();
    PreparationQueue(const PreparationQueue&) = delete;
    PreparationQueue& operator=(const PreparationQueue&) = delete;

    void Add(Job job);
    // From now on, jobs added wait until ReleaseHeld(), which also ends the holding: what can wait
    // then does not compete with what is needed first (the first frame).
    void Hold();
    void ReleaseHeld();
    // True when every job added has run, none held (or the queue was stopped).
    bool IsIdle() const;
    // Blocks until IsIdle() (held jobs must be released for that). Without workers it runs every
    // job that is not held itself.
    void WaitUntilIdle();
    // Without workers: runs the jobs waiting, in order, on the calling thread until `budget` has
    // passed (at least one job when any waits). With workers it returns at once: they run the jobs.
    void RunSlice(std::chrono::steady_clock::duration budget);
    // Drops what has not started (held or not), asks what runs to stop, and waits for the workers
    // to end. Jobs added afterwards are dropped.
    void Stop();

private:
    void Work(platform::StopToken stop);
    // Runs the first job waiting on this thread; false when none waits.
    bool RunNext();

    const bool makesAhead_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_;
    std::vector<Job> held_;
    bool holding_ = false;
    int running_ = 0;
    bool stopped_ = false;
    std::vector<platform::WorkerThread> workers_;
};

}  // namespace content::preparation
