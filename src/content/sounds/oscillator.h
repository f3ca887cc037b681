#pragma once
// Oscillator: the basic wave shapes, driven by a phase that the caller advances. Square and saw
// are band-limited (polyBLEP) so high notes do not turn into hiss. Pure and deterministic.
#include <cmath>
#include <numbers>

namespace content::sounds {

enum class Wave { Sine, Triangle, Square, Saw };

class Oscillator {
public:
    Oscillator(Wave wave, float duty = 0.5f) : wave_(wave), duty_(duty) {}

    // One sample at `frequency` Hz, then the phase moves on by one sample at `sampleRate`.
    float Next(double frequency, double sampleRate) {
        const double step = frequency / sampleRate;
        const float value = At(phase_, step);
        phase_ += step;
        phase_ -= std::floor(phase_);
        return value;
    }

private:
    // The wave at `phase` (0..1 of a cycle) when the phase moves by `step` per sample.
    float At(double phase, double step) const {
        switch (wave_) {
            case Wave::Sine:
                return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
            case Wave::Triangle:
                return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
            case Wave::Square: {
                double shifted = phase + (1 - duty_);
                shifted -= std::floor(shifted);
                const double value = (phase < duty_ ? 1.0 : -1.0) + Blep(phase, step) - Blep(shifted, step);
                // A narrow pulse spends longer low than high; centring it keeps the mix free of offset.
                return static_cast<float>(value - (2 * duty_ - 1));
            }
            case Wave::Saw:
                return static_cast<float>(2 * phase - 1 - Blep(phase, step));
        }
        return 0;
    }
    // The polyBLEP correction: smooths the jump of a wave that steps at phase 0.
    static double Blep(double phase, double step) {
        if (phase < step) {
            const double t = phase / step;
            return t + t - t * t - 1;
        }
        if (phase > 1 - step) {
            const double t = (phase - 1) / step;
            return t * t + t + t + 1;
        }
        return 0;
    }

    Wave wave_;
    double duty_;
    double phase_ = 0;
};

}  // namespace content::sounds
