// The services' worker thread in step with the frames, as a headless run has it, and the worker
// without a thread that a page has.
#include "platform/services/service_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/services/service_clock.h"

namespace {
using platform::services::ServiceClock;
using platform::services::ServiceWorker;

class FollowingFrames : public testing::Test {
protected:
    FollowingFrames() { ServiceClock::FollowFrames(true); }
    ~FollowingFrames() override { ServiceClock::Reset(); }
};

// A task posted during a frame runs at the next frame's catch-up, never at once on its own: the
// game sees its result in the same frame whatever the threads' timing.
TEST_F(FollowingFrames, ATaskPostedDuringAFrameWaitsForTheNextFramesCatchUp) {
    ServiceWorker worker;
    std::atomic<int> runs{0};
    ServiceClock::AdvanceTo(1.0);
    ServiceWorker::CatchUpWithFrames();
    worker.Post([&] { ++runs; });
    // Ample time for a free-running worker to have taken it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(runs, 0);
    ServiceWorker::CatchUpWithFrames();
    EXPECT_EQ(runs, 1);

    // A delayed task waits for its frame too; WaitIdle still runs what is due.
    worker.Post([&] { ++runs; }, std::chrono::milliseconds(500));
    ServiceClock::AdvanceTo(1.4);
    ServiceWorker::CatchUpWithFrames();
    EXPECT_EQ(runs, 1);
    ServiceClock::AdvanceTo(1.5);
    ServiceWorker::CatchUpWithFrames();
    EXPECT_EQ(runs, 2);
    worker.Post([&] { ++runs; });
    worker.WaitIdle();
    EXPECT_EQ(runs, 3);
}

// Without a thread (the page) nothing runs on its own: the frames' catch-up runs what is due, in
// the order it is due, on the wall clock as a page's services keep it; WaitIdle runs the rest.
TEST(WorkerWithoutThread, RunsWhatIsDueAtEachFramesCatchUp) {
    ServiceWorker worker(false);
    std::string ran;
    worker.Post([&] { ran += 'b'; }, std::chrono::milliseconds(20));
    worker.Post([&] { ran += 'a'; });
    worker.Post([&] { ran += 'z'; }, std::chrono::hours(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ran, "");
    ServiceWorker::CatchUpWithFrames();
    EXPECT_EQ(ran, "a");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ServiceWorker::CatchUpWithFrames();
    EXPECT_EQ(ran, "ab");
    worker.WaitIdle();
    EXPECT_EQ(ran, "abz");
}

}  // namespace
