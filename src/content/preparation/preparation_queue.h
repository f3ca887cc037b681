#pragma once
// PreparationQueue: background workers that make costly things (art, music) ahead of their first use,
// taking jobs in the order they were added. A job is handed a stop token; stopping the queue drops
// the jobs not started and asks the running ones to stop (a job that gives up throws
// PreparationCancelled), then joins the workers. Jobs should only fill MadeOnce slots: what they
// make is then found, finished, by whoever asks for it, or made by the asker if no worker got there
// first, so the results never depend on the workers' timing. A queue of no workers makes nothing
// ahead: it drops the jobs added, and everything is made by whoever first asks for it. Add and Stop
// from one thread (the main thread); the jobs run on the workers.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace content::preparation {

class PreparationQueue {
public:
    using Job = std::function<void(std::stop_token)>;

    // Workers to use on this machine: one fewer than its cores (the main thread keeps one), at
    // least one, at most three.
    static int DefaultWorkers();

    explicit PreparationQueue(int workers = DefaultWorkers());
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
    // Blocks until IsIdle() (held jobs must be released for that).
    void WaitUntilIdle();
    // Drops what has not started (held or not), asks what runs to stop, and waits for the workers
    // to end. Jobs added afterwards are dropped.
    void Stop();

private:
    void Work(std::stop_token stop);

    const bool makesAhead_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_;
    std::vector<Job> held_;
    bool holding_ = false;
    int running_ = 0;
    bool stopped_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace content::preparation
