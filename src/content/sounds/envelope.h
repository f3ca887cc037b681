#pragma once
// Envelope: how loud a note is over its life. It rises linearly over `attack`, falls from full
// towards `sustain` with the time constant `decay` while the note is held, and after the note is
// let go fades linearly to silence over `release`. Times in seconds.
#include <cmath>

namespace content::sounds {

struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 1;
    float release = 0.05f;

    // A struck or plucked note: no sustain, it dies away on its own.
    static constexpr Envelope Pluck(float decay, float release = 0.05f) {
        return {0.002f, decay, 0, release};
    }
    // An organ-like note: full while held.
    static constexpr Envelope Held(float attack, float release) { return {attack, 1, 1, release}; }

    // The level at `t` seconds into a note held for `held` seconds.
    float Level(float t, float held) const {
        if (t < 0) return 0;
        if (t <= held) return WhileHeld(t);
        const float faded = (t - held) / release;
        return faded >= 1 ? 0 : WhileHeld(held) * (1 - faded);
    }

private:
    float WhileHeld(float t) const {
        if (t < attack) return t / attack;
        return sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
    }
};

}  // namespace content::sounds
