#pragma once
// The one random generator of the game. Integers exclude the upper bound, floats include both bounds.
// Seeding makes a run replay exactly when the inputs are the same, with any compiler and standard
// library: numbers are made from the generator's bits by our own arithmetic. Main thread only.
#include <cstdint>

namespace platform {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
};

}  // namespace platform
