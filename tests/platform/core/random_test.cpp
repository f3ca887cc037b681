#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

TEST(Random, IntegersExcludeTheUpperBoundAndReachTheLower) {
    platform::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(platform::Random::Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(platform::Random::Range(5, 5), 5);
}

TEST(Random, FloatsStayWithinBothBounds) {
    platform::Random::Seed(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = platform::Random::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
    }
}

TEST(Random, TheSameSeedReplaysTheSameSequence) {
    platform::Random::Seed(42);
    const int a = platform::Random::Range(0, 1000000);
    const float b = platform::Random::Value();
    platform::Random::Seed(42);
    EXPECT_EQ(platform::Random::Range(0, 1000000), a);
    EXPECT_EQ(platform::Random::Value(), b);
}

// The numbers a seed gives are ours, not a standard library's: these stay the same on every compiler,
// so a recorded seed replays the same run (and regenerates the same leaderboard) anywhere.
TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    platform::Random::Seed(20240501);
    std::vector<int> integers;
    for (int i = 0; i < 6; ++i) integers.push_back(platform::Random::Range(0, 100));
    integers.push_back(platform::Random::Range(-1000000000, 1000000000));
    integers.push_back(platform::Random::Range(INT_MIN, INT_MAX));
    EXPECT_EQ(integers, (std::vector<int>{63, 73, 87, 90, 85, 8, -491479766, -388517929}));
    std::vector<float> floats;
    for (int i = 0; i < 3; ++i) floats.push_back(platform::Random::Range(-1.0f, 3.0f));
    floats.push_back(platform::Random::Value());
    EXPECT_EQ(floats, (std::vector<float>{0.07459570467f, 2.951611996f, 0.8854383826f, 0.4933191836f}));
}

}  // namespace
