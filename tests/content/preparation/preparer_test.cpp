#include "content/preparation/preparer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "content/sounds/register_sounds.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace {

using content::preparation::Preparer;

class PreparerTest : public testing_support::EngineFixture {
protected:
    Preparer* Start(bool waitForWork) {
        auto queue = std::make_shared<content::preparation::PreparationQueue>(1);
        content::sounds::PrepareBackgroundMusic(*queue);
        return platform::GameObject::Create("Preparer")
            ->AddComponent<Preparer>(queue, waitForWork, content::sounds::IsBackgroundMusicMade);
    }
};

TEST_F(PreparerTest, InAWindowTheMusicWaitsForItsWorkerWithoutHoldingUpAFrame) {
    Start(false);
    Step();
    bool started = false, madeWhenStarted = false;
    content::preparation::WhenMusicReady([&] {
        started = true;
        // Read inside the callback, since by the end of the test the track could be made even if
        // the callback had come too early.
        madeWhenStarted = content::sounds::IsBackgroundMusicMade();
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!started && std::chrono::steady_clock::now() < giveUp) {
        // Sampled before the frame because the worker may finish during it, and then the callback
        // may rightly come one frame later.
        const bool madeBeforeTheFrame = content::sounds::IsBackgroundMusicMade();
        Step();
        if (madeBeforeTheFrame) {
            EXPECT_TRUE(started);  // no later than the frame after
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(madeWhenStarted);  // and never before
}

TEST_F(PreparerTest, HeadlessTheMusicStartsAtOnceWhateverTheWorkerHasDone) {
    Start(true);
    Step();
    bool started = false;
    // The task's own load of the track would wait for the worker.
    content::preparation::WhenMusicReady([&] { started = true; });
    // No frame has been stepped since the call, so the callback must already have run within it.
    EXPECT_TRUE(started);
}

TEST_F(PreparerTest, GoingStopsTheWorkersAndLeavesNoTaskBehind) {
    Preparer* preparer = Start(false);
    Step();
    platform::GameObject::Destroy(&preparer->gameObject());
    Step();
    EXPECT_FALSE(Preparer::instance);
    bool started = false;
    content::preparation::WhenMusicReady([&] { started = true; });  // nobody to wait with: at once
    EXPECT_TRUE(started);
}

}  // namespace
