#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, IntegersExcludeTheUpperBoundAndReachTheLower) {
    platform::Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(platform::Random::Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty range gives its lower bound.
    EXPECT_EQ(platform::Random::Range(5, 5), 5);
}

TEST(Random, FloatsStayWithinBothBounds) {
    platform::Random::Seed(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = platform::Random::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        // Unlike the integer form, the float form may land on its upper bound.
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

}  // namespace
