#include "platform/random.h"

#include <random>

namespace platform {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Drawing on the closed interval: scale a [0, 1] value so both bounds are reachable.
    const double unit = static_cast<double>(Generator()()) / static_cast<double>(std::mt19937_64::max());
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace platform
