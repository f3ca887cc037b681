// The frame clocks over a long session: a float sum of 1/60 s frames stops moving at 2^19 s.
#include "platform/time/time.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

using platform::Time;

class TimeTest : public testing_support::EngineFixture {};

TEST_F(TimeTest, BothClocksKeepTheirPaceAfterDaysOfFrames) {
    Time::SetMaximumDeltaTime(1000);
    for (int i = 0; i < 600; ++i) Time::BeginFrame(1000);  // a week in long frames
    Time::SetMaximumDeltaTime(1.0f / 3.0f);
    const float scaledBefore = Time::time(), realBefore = Time::unscaledTime();
    ASSERT_GT(realBefore, 524288.0f);

    for (int i = 0; i < 600; ++i) Time::BeginFrame(1.0f / 60.0f);  // ten seconds of frames
    EXPECT_NEAR(Time::unscaledTime() - realBefore, 10, 0.07);
    EXPECT_NEAR(Time::time() - scaledBefore, 10, 0.07);

    Time::SetTimeScale(0);
    const float pausedAt = Time::time();
    for (int i = 0; i < 120; ++i) Time::BeginFrame(1.0f / 60.0f);
    EXPECT_EQ(Time::time(), pausedAt);
    EXPECT_NEAR(Time::unscaledTime() - realBefore, 12, 0.07) << "real time runs on while paused";
}

}  // namespace
