#include "platform/core/random.h"

#include <algorithm>
#include <limits>
#include <random>

#include "platform/core/assert.h"

namespace platform {
namespace {
// The engine's bits are fixed by the C++ standard; the library's distributions are not
// (each standard library maps bits to numbers its own way), so the mapping below is our own and a
// seed replays the same numbers whatever the compiler.
using Engine = std::mt19937_64;
using Bits = Engine::result_type;
static_assert(Engine::min() == 0 && Engine::max() == std::numeric_limits<Bits>::max());

Engine& Generator() {
    static Engine generator{std::random_device{}()};
    return generator;
}

// Uniform in [0, span), span > 0: the draws below 2^64 mod span are redrawn, so that every value
// has the same number of bit patterns behind it.
Bits BelowUniform(Bits span) {
    const Bits discarded = (Bits{0} - span) % span;
    Bits bits = Generator()();
    while (bits < discarded) bits = Generator()();
    return bits % span;
}

// One of 2^53 evenly spaced values from 0 to 1, both ends included: the top 53 bits over 2^53 - 1,
// exact in a double.
double UnitClosed() {
    constexpr int kMantissaBits = std::numeric_limits<double>::digits;
    constexpr int kDroppedBits = std::numeric_limits<Bits>::digits - kMantissaBits;
    constexpr double kTop = static_cast<double>((Bits{1} << kMantissaBits) - 1);
    return static_cast<double>(Generator()() >> kDroppedBits) / kTop;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    LE_ASSERT_MAIN_THREAD();
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    LE_ASSERT_MAIN_THREAD();
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<Bits>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(BelowUniform(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    LE_ASSERT_MAIN_THREAD();
    if (maxInclusive <= minInclusive) return minInclusive;
    const double low = minInclusive;
    const double value = low + (static_cast<double>(maxInclusive) - low) * UnitClosed();
    // Rounding to float may step just past a bound; the bounds themselves are floats.
    return std::clamp(static_cast<float>(value), minInclusive, maxInclusive);
}

float Random::Value() {
    LE_ASSERT_MAIN_THREAD();
    return Range(0.0f, 1.0f);
}

}  // namespace platform
