#include "content/preparation/preparation_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "content/preparation/made_once.h"

namespace {

using content::preparation::MadeOnce;
using content::preparation::PreparationCancelled;
using content::preparation::PreparationQueue;
using namespace std::chrono_literals;

TEST(MadeOnceTest, ThreadsAskingTogetherShareTheOneThingMade) {
    std::atomic<int> makes{0};
    MadeOnce<int> slot([&](std::stop_token) {
        ++makes;
        std::this_thread::sleep_for(20ms);  // long enough for every asker to arrive meanwhile
        return std::make_shared<int>(7);
    });
    std::vector<std::shared_ptr<int>> got(6);
    {
        // Leaving this block joins the jthreads, so all six results are written before they are
        // compared.
        std::vector<std::jthread> askers;
        for (auto& result : got) askers.emplace_back([&] { result = slot.Get(); });
    }
    EXPECT_EQ(makes, 1);
    EXPECT_TRUE(slot.IsMade());
    for (const auto& result : got) EXPECT_EQ(result, got.front());
    EXPECT_EQ(*slot.Get(), 7);
}

TEST(MadeOnceTest, AMakerThatGivesUpLeavesItToTheNextAsker) {
    int makes = 0;
    MadeOnce<int> slot([&](std::stop_token stop) {
        ++makes;
        if (stop.stop_requested()) throw PreparationCancelled{};
        return std::make_shared<int>(makes);
    });
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_THROW(slot.Get(stopped.get_token()), PreparationCancelled);
    EXPECT_FALSE(slot.IsMade());
    // The attempt that threw counted as make 1 and stored nothing, so this one runs the maker
    // again and gets 2.
    EXPECT_EQ(*slot.Get(), 2);
    EXPECT_EQ(*slot.Get(stopped.get_token()), 2);  // made: nothing left to give up
}

TEST(PreparationQueueTest, RunsEveryJobAndFillsTheSlotsAskedFor) {
    PreparationQueue queue(3);
    std::vector<std::unique_ptr<MadeOnce<int>>> slots;
    for (int i = 0; i < 20; ++i)
        slots.push_back(
            std::make_unique<MadeOnce<int>>([i](std::stop_token) { return std::make_shared<int>(i); }));
    // The capture refers to the MadeOnce on the heap, not to the loop variable. The slots are
    // destroyed before the queue, so the wait below must see every job finished first.
    for (auto& slot : slots) queue.Add([&slot = *slot](std::stop_token stop) { slot.Get(stop); });
    queue.WaitUntilIdle();
    EXPECT_TRUE(queue.IsIdle());
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(slots[i]->IsMade());
        EXPECT_EQ(*slots[i]->Get(), i);
    }
}

TEST(PreparationQueueTest, HeldJobsWaitUntilReleased) {
    PreparationQueue queue(2);
    std::atomic<int> first{0}, held{0};
    queue.Add([&](std::stop_token) { ++first; });
    // Only jobs added from here on are held; the one above was queued earlier and must still run.
    queue.Hold();
    for (int i = 0; i < 3; ++i) queue.Add([&](std::stop_token) { ++held; });
    while (first == 0) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(20ms);  // room for a held job to run, were it not held
    EXPECT_EQ(held, 0);
    EXPECT_FALSE(queue.IsIdle());
    queue.ReleaseHeld();
    queue.WaitUntilIdle();
    EXPECT_EQ(held, 3);
    queue.Add([&](std::stop_token) { ++held; });  // no longer holding
    queue.WaitUntilIdle();
    EXPECT_EQ(held, 4);
}

TEST(PreparationQueueTest, WithoutWorkersNothingIsMadeAheadAndTheAskerMakesIt) {
    PreparationQueue queue(0);
    MadeOnce<int> slot([](std::stop_token) { return std::make_shared<int>(7); });
    queue.Add([&](std::stop_token stop) { slot.Get(stop); });
    queue.Hold();
    queue.Add([&](std::stop_token stop) { slot.Get(stop); });
    queue.ReleaseHeld();
    EXPECT_TRUE(queue.IsIdle());
    queue.WaitUntilIdle();
    EXPECT_FALSE(slot.IsMade());
    EXPECT_EQ(*slot.Get(), 7);
}

TEST(PreparationQueueTest, StoppingDropsWhatWaitsAndStopsWhatRuns) {
    PreparationQueue queue(1);
    std::atomic<bool> started{false}, sawStop{false};
    std::atomic<int> laterJobs{0};
    queue.Add([&](std::stop_token stop) {
        started = true;
        while (!stop.stop_requested()) std::this_thread::sleep_for(1ms);
        sawStop = true;
        // An exception leaving a thread function would end the program, so the queue has to absorb
        // this one.
        throw PreparationCancelled{};
    });
    for (int i = 0; i < 5; ++i) queue.Add([&](std::stop_token) { ++laterJobs; });
    while (!started) std::this_thread::sleep_for(1ms);
    queue.Stop();  // returns once the worker has ended
    EXPECT_TRUE(sawStop);
    EXPECT_EQ(laterJobs, 0);
    // A stopped queue drops new jobs, and waiting on it returns instead of blocking for a worker
    // that has ended.
    queue.Add([&](std::stop_token) { ++laterJobs; });
    queue.WaitUntilIdle();
    EXPECT_EQ(laterJobs, 0);
}

// Without worker threads (the page) the owner runs the jobs: a slice runs them in order until its
// time is spent, at least one however short it is, and held jobs stay until released.
TEST(PreparationQueueTest, WithoutWorkerThreadsTheOwnersSlicesRunTheJobsInOrder) {
    PreparationQueue queue(1, /*onWorkerThreads=*/false);
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i)
        queue.Add([&ran, i](std::stop_token) {
            std::this_thread::sleep_for(5ms);
            ran.push_back(i);
        });
    queue.Hold();
    queue.Add([&ran](std::stop_token) { ran.push_back(9); });
    std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(ran.empty());
    queue.RunSlice(0ms);
    EXPECT_EQ(ran, (std::vector<int>{0}));
    queue.RunSlice(1h);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(queue.IsIdle());
    queue.ReleaseHeld();
    queue.WaitUntilIdle();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9}));
    EXPECT_TRUE(queue.IsIdle());
}

}  // namespace
