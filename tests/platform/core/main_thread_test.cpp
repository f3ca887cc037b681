#include "platform/core/main_thread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/engine_fixture.h"

namespace {

class MainThreadTest : public testing_support::EngineFixture {};

TEST_F(MainThreadTest, TasksPostedFromAnotherThreadRunOnTheMainThreadAtTheNextFrameInOrder) {
    std::vector<int> ran;
    std::vector<bool> onMain;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            platform::MainThread::Post([&, i] {
                ran.push_back(i);
                onMain.push_back(platform::MainThread::IsMainThread());
            });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
}

TEST_F(MainThreadTest, ATaskPostedWhileDrainingWaitsForTheNextFrameAndAFailingTaskStopsNoOther) {
    std::vector<std::string> ran;
    platform::MainThread::Post([&] {
        ran.push_back("first");
        platform::MainThread::Post([&] { ran.push_back("posted inside"); });
    });
    platform::MainThread::Post([] { throw std::runtime_error("boom"); });
    platform::MainThread::Post([&] { ran.push_back("after failure"); });
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after failure"}));
    Step();
    EXPECT_EQ(ran.back(), "posted inside");
}

}  // namespace
