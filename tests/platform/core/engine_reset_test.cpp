// The one reset of process-wide state: stages in order, each reset once, and the state that used to
// slip through a reset of its own.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine_reset.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/services/service_clock.h"
#include "platform/time/time.h"

namespace {

std::string& Trace() {
    static std::string trace;
    return trace;
}

TEST(EngineResetTest, RunsStageByStageAndEachFunctionOnce) {
    // Registered out of stage order, one of them twice.
    platform::RegisterReset(platform::ResetStage::ClearState, [] { Trace() += 'c'; });
    platform::RegisterReset(platform::ResetStage::DestroyObjects, [] { Trace() += 'd'; });
    constexpr platform::ResetFunction stop = [] { Trace() += 's'; };
    platform::RegisterReset(platform::ResetStage::StopWorkers, stop);
    platform::RegisterReset(platform::ResetStage::StopWorkers, stop);
    Trace().clear();
    platform::ResetEngine();
    EXPECT_EQ(Trace(), "sdc");
}

TEST(EngineResetTest, ReturnsStateOfEveryKindToItsStart) {
    platform::services::ServiceClock::FollowFrames(true);
    platform::services::ServiceClock::AdvanceTo(42.0);
    platform::Time::SetTimeScale(0);
    platform::Screen::SetSize(10, 20);
    platform::Input::AddPointerCapture();
    platform::Input::SetMultiTouchEnabled(false);

    platform::ResetEngine();

    EXPECT_FALSE(platform::services::ServiceClock::followsFrames());
    platform::services::ServiceClock::FollowFrames(true);
    EXPECT_EQ(platform::services::ServiceClock::Now().time_since_epoch().count(), 0);
    platform::services::ServiceClock::FollowFrames(false);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(platform::Screen::width(), platform::Screen::kDefaultWidth);
    EXPECT_FALSE(platform::Input::pointerCaptured());
    EXPECT_TRUE(platform::Input::multiTouchEnabled());
}

}  // namespace
