// The page's count of its frames over a 60th of a second, as the browser's bench reads it.
#include "platform/time/frame_tally.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using platform::FrameTally;

TEST(FrameTallyTest, CountsOnlyFramesPastTheBudgetAndKeepsTheLongest) {
    FrameTally tally;
    EXPECT_EQ(tally.Json(), R"({"frames":0,"over16ms":0,"longestMs":0.0})");
    for (const double ms : {3.0, FrameTally::kBudgetMilliseconds, 16.7, 40.126, 12.0}) tally.Add(ms);
    EXPECT_EQ(tally.frames(), 5);
    EXPECT_EQ(tally.overBudget(), 2) << "a frame of exactly the budget is within it";
    const auto json = nlohmann::json::parse(tally.Json());
    EXPECT_EQ(json["frames"], 5);
    EXPECT_EQ(json["over16ms"], 2);
    EXPECT_DOUBLE_EQ(json["longestMs"].get<double>(), 40.13);
}

}  // namespace
