#pragma once
// OnePoleFilter: the gentlest low-pass (6 dB per octave), and the high-pass left when it is taken
// away from the input. Enough to darken a saw or to shape noise into thumps and hiss.
#include <cmath>
#include <numbers>

namespace content::sounds {

class OnePoleFilter {
public:
    void SetCutoff(double hz, double sampleRate) {
        coefficient_ = 1 - std::exp(-2 * std::numbers::pi * hz / sampleRate);
    }
    float LowPass(float in) {
        state_ += static_cast<float>(coefficient_) * (in - state_);
        return state_;
    }
    float HighPass(float in) { return in - LowPass(in); }

private:
    double coefficient_ = 1;
    float state_ = 0;
};

}  // namespace content::sounds
