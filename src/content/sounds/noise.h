#pragma once
// Noise: white noise from a small seeded generator (xorshift), so every synthesized sound comes out
// the same on every run and machine.
#include <cstdint>

namespace content::sounds {

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1 : seed) {}

    // The next sample, evenly spread over [-1, 1].
    float Next() { return static_cast<float>(NextBits() >> 8) / static_cast<float>(1u << 23) - 1.0f; }
    // A whole number in [0, count).
    int Pick(int count) { return static_cast<int>(NextBits() % static_cast<std::uint32_t>(count)); }

private:
    std::uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    std::uint32_t state_;
};

}  // namespace content::sounds
