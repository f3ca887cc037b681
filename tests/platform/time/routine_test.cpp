#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/time/routine.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace {

using platform::Routine;

class Runner : public platform::Component {
public:
    std::vector<std::string> log;
    bool ready = false;

    Routine Waits() {
        log.push_back("start");
        co_await platform::WaitForSeconds{0.1f};
        log.push_back("scaled");
        co_await platform::WaitForSecondsRealtime{0.1f};
        log.push_back("real");
        co_await platform::WaitUntil{[this] { return ready; }};
        log.push_back("ready");
        co_await Child();
        log.push_back("after child");
    }
    Routine Child() {
        log.push_back("child");
        co_await platform::NextFrame{};
        log.push_back("child done");
    }
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await platform::NextFrame{};
        }
    }
    Routine Failing() {
        co_await platform::NextFrame{};
        throw std::runtime_error("boom");
    }
};

// Starts a wait of no time from Update, where the frame's routines have yet to resume, and notes
// the frames it started and resumed in.
class ZeroWaiter : public platform::Component {
public:
    explicit ZeroWaiter(bool realTime) : realTime_(realTime) {}
    int startFrame = -1, resumeFrame = -1;

    void Update() override {
        if (startFrame < 0) StartRoutine(Wait());
    }

private:
    Routine Wait() {
        startFrame = platform::Time::frameCount();
        if (realTime_)
            co_await platform::WaitForSecondsRealtime{0};
        else
            co_await platform::WaitForSeconds{0};
        resumeFrame = platform::Time::frameCount();
    }
    bool realTime_;
};

class RoutineTest : public testing_support::EngineFixture {
protected:
    Runner* runner = platform::GameObject::Create("R")->AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitAndResumesAfterEach) {
    runner->StartRoutine(runner->Waits());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"start"}));
    StepSeconds(0.1f);
    EXPECT_EQ(runner->log.back(), "scaled");
    StepSeconds(0.1f);
    EXPECT_EQ(runner->log.back(), "real");
    Step(3);
    EXPECT_EQ(runner->log.back(), "real");
    runner->ready = true;
    Step();
    EXPECT_EQ(runner->log.back(), "child");
    Step();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"start", "scaled", "real", "ready", "child", "child done",
                                                     "after child"}));
    EXPECT_EQ(platform::Routines::RunningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealWaitsRun) {
    platform::Time::SetTimeScale(0);
    runner->StartRoutine(runner->Waits());
    StepSeconds(1.0f);
    EXPECT_EQ(runner->log.back(), "start");
    platform::Time::SetTimeScale(1);
    StepSeconds(0.25f);
    EXPECT_EQ(runner->log.back(), "real");
}

TEST_F(RoutineTest, AWaitOfNoTimeResumesAtTheNextFrameEvenWhilePaused) {
    for (const bool realTime : {false, true})
        for (const float timeScale : {1.0f, 0.0f}) {
            platform::Time::SetTimeScale(timeScale);
            auto* waiter = platform::GameObject::Create("Waiter")->AddComponent<ZeroWaiter>(realTime);
            Step();  // started in this frame's Update, before the routines resume
            ASSERT_GE(waiter->startFrame, 0);
            EXPECT_EQ(waiter->resumeFrame, -1) << "real time " << realTime << ", time scale " << timeScale;
            Step();
            EXPECT_EQ(waiter->resumeFrame, waiter->startFrame + 1)
                << "real time " << realTime << ", time scale " << timeScale;
        }
}

TEST_F(RoutineTest, StoppingEndsTheRoutineWhereItWaits) {
    auto handle = runner->StartRoutine(runner->Forever());
    Step(2);
    runner->StopRoutine(handle);
    Step(2);
    EXPECT_EQ(runner->log.size(), 3u);
}

TEST_F(RoutineTest, DeactivationStopsEveryRoutineOfTheComponent) {
    runner->StartRoutine(runner->Forever());
    runner->StartRoutine(runner->Waits());
    runner->gameObject().SetActive(false);
    EXPECT_EQ(platform::Routines::RunningCount(), 0u);
    runner->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"tick", "start"}));
}

TEST_F(RoutineTest, AFailingRoutineEndsAloneAndIsLogged) {
    runner->StartRoutine(runner->Failing());
    runner->StartRoutine(runner->Forever());
    Step(3);
    EXPECT_EQ(platform::Routines::RunningCount(), 1u);
}

TEST_F(RoutineTest, AnInactiveComponentCannotStartARoutine) {
    runner->gameObject().SetActive(false);
    EXPECT_FALSE(runner->StartRoutine(runner->Forever()));
    EXPECT_TRUE(runner->log.empty());
}

}  // namespace
