#include "content/sounds/sound_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/noise.h"
#include "content/sounds/one_pole_filter.h"

namespace content::sounds {
namespace {

constexpr double kRate = SoundBuffer::kSampleRate;
// Where the gentle rounding of peaks starts, as a share of full scale.
constexpr float kSoftKnee = 0.6f;

long ToFrame(float seconds) {
    return std::lround(static_cast<double>(seconds) * kRate);
}

// Frames a note sounds for: held, then released.
long NoteFrames(float held, const Envelope& envelope) {
    // `Envelope::Level` reaches zero at this point, so stopping here cuts nothing off.
    return ToFrame(held + envelope.release);
}

}  // namespace

float NoteHz(int midiNote) {
    // Twelve notes double the frequency: 57 gives 220 Hz and 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

// A loop gets at least one frame because `Index` divides by the frame count. `samples_` is sized
// from `frames_` and `channels_`, so it must stay declared after them.
SoundBuffer::SoundBuffer(float seconds, int channels, bool loops)
    : frames_(static_cast<int>(std::max(ToFrame(seconds), loops ? 1L : 0L))),
      channels_(std::clamp(channels, 1, 2)),
      loops_(loops),
      samples_(static_cast<std::size_t>(frames_) * channels_, 0.0f) {}

void SoundBuffer::Reserve(long endFrame) {
    if (loops_ || endFrame <= frames_) return;
    frames_ = static_cast<int>(endFrame);
    samples_.resize(static_cast<std::size_t>(frames_) * channels_, 0.0f);
}

std::size_t SoundBuffer::Index(long frame, int channel) const {
    if (loops_) {
        // The remainder keeps the sign of `frame`: in a loop of 100 frames, -1 stays -1 and
        // becomes 99 below.
        frame %= frames_;
        if (frame < 0) frame += frames_;
    }
    return static_cast<std::size_t>(frame) * channels_ + channel;
}

SoundBuffer::PanGains SoundBuffer::Pan(float pan) {
    // Equal power: the sum of both sides' power stays the same across the field.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * static_cast<float>(std::numbers::pi / 4);
    // Centre gives about 0.707 on each side; hard left gives 1 and 0.
    return {std::cos(angle), std::sin(angle)};
}

void SoundBuffer::Put(long frame, float value, PanGains gains) {
    // An effect drops what falls before its start. Nothing checks the far end, so callers must
    // `Reserve` first.
    if (!loops_ && frame < 0) return;
    const std::size_t at = Index(frame, 0);
    // Mono takes the full value, whatever the pan.
    if (channels_ == 1) {
        samples_[at] += value;
        return;
    }
    samples_[at] += value * gains.left;
    samples_[at + 1] += value * gains.right;
}

void SoundBuffer::Add(const Tone& tone) {
    Oscillator oscillator(tone.wave, tone.duty);
    Oscillator vibrato(Wave::Sine);
    OnePoleFilter filter;
    if (tone.lowPassHz > 0) filter.SetCutoff(tone.lowPassHz, kRate);
    const long first = ToFrame(tone.start);
    const long count = NoteFrames(tone.held, tone.envelope);
    Reserve(first + count);
    // At least one frame, since the glide divides by this.
    const long glideFrames = std::max(ToFrame(tone.held), 1L);
    // The glide multiplies the pitch by the same factor every frame, so it sounds even.
    const double glideStep =
        tone.endHz > 0 ? std::pow(tone.endHz / tone.hz, 1.0 / static_cast<double>(glideFrames)) : 1.0;
    const PanGains gains = Pan(tone.pan);
    // `hz` carries the glide alone; vibrato bends a copy, so its swings do not build up. A glide
    // from 150 to 45 Hz passes about 82 Hz halfway.
    double hz = tone.hz;
    for (long i = 0; i < count; ++i) {
        const auto t = static_cast<float>(static_cast<double>(i) / kRate);
        double pitch = hz;
        if (tone.vibratoSemitones > 0)
            pitch *= std::exp2(tone.vibratoSemitones / 12.0 * vibrato.Next(tone.vibratoHz, kRate));
        float value = oscillator.Next(pitch, kRate);
        if (tone.lowPassHz > 0) value = filter.LowPass(value);
        Put(first + i, value * tone.gain * tone.envelope.Level(t, tone.held), gains);
        // After the held part the pitch stays at `endHz` through the release.
        if (i < glideFrames) hz *= glideStep;
    }
}

void SoundBuffer::Add(const NoiseBurst& burst) {
    Noise noise(burst.seed);
    OnePoleFilter lowPass, highPass;
    if (burst.lowPassHz > 0) lowPass.SetCutoff(burst.lowPassHz, kRate);
    if (burst.highPassHz > 0) highPass.SetCutoff(burst.highPassHz, kRate);
    const bool sweeps = burst.lowPassHz > 0 && burst.endLowPassHz > 0;
    const PanGains gains = Pan(burst.pan);
    const long first = ToFrame(burst.start);
    const long count = NoteFrames(burst.held, burst.envelope);
    Reserve(first + count);
    const long sweepFrames = std::max(ToFrame(burst.held), 1L);
    for (long i = 0; i < count; ++i) {
        const auto t = static_cast<float>(static_cast<double>(i) / kRate);
        float value = noise.Next();
        if (sweeps) {
            // Progress stops at 1, so the release keeps the final cutoff. The sweep is even in
            // pitch: from 4000 to 1000 Hz, halfway is 2000.
            const float progress = std::min(static_cast<float>(i) / static_cast<float>(sweepFrames), 1.0f);
            lowPass.SetCutoff(burst.lowPassHz * std::pow(burst.endLowPassHz / burst.lowPassHz, progress),
                              kRate);
        }
        if (burst.lowPassHz > 0) value = lowPass.LowPass(value);
        if (burst.highPassHz > 0) value = highPass.HighPass(value);
        Put(first + i, value * burst.gain * burst.envelope.Level(t, burst.held), gains);
    }
}

void SoundBuffer::Mix(const SoundBuffer& other, float start, float gain) {
    const long first = ToFrame(start);
    Reserve(first + other.frames_);
    // Channels are copied straight across without panning, and only those both buffers have.
    const int shared = std::min(channels_, other.channels_);
    for (long i = 0; i < other.frames_; ++i)
        for (int c = 0; c < shared; ++c)
            samples_[Index(first + i, c)] += gain * other.samples_[other.Index(i, c)];
}

void SoundBuffer::AddEcho(float delay, float feedback, int repeats) {
    // Without a repeat, `lags` would be empty and its largest element could not be read.
    if (repeats < 1) return;
    Reserve(frames_ + ToFrame(delay * static_cast<float>(repeats)));
    // How far each repeat lags behind the sound (in a loop, round its length).
    std::vector<long> lags;
    for (int r = 1; r <= repeats; ++r) {
        const long lag = ToFrame(delay * static_cast<float>(r));
        // In a loop of 100 frames a lag of 130 becomes 30, and one of 200 becomes 0.
        lags.push_back(loops_ ? lag % frames_ : lag);
    }
    // Done in place, in one pass: a frame's echo reads the dry sound at most `window` frames back,
    // so that much dry sound is all that needs keeping, not a copy of the whole buffer. A loop's
    // window starts out holding its own dry end, which its start echoes.
    const long window = std::max(*std::max_element(lags.begin(), lags.end()), 1L);
    std::vector<float> history(static_cast<std::size_t>(window) * channels_, 0.0f);
    const auto slot = [&](long frame, int c) {
        long at = frame % window;
        if (at < 0) at += window;
        return static_cast<std::size_t>(at) * channels_ + c;
    };
    // With 100 frames and a lag of 30, frame 0 reads `slot(-30, c)`, which holds dry frame 70. An
    // effect keeps zeros here: silence precedes it.
    if (loops_)
        for (long back = 1; back <= window; ++back)
            for (int c = 0; c < channels_; ++c) history[slot(-back, c)] = samples_[Index(frames_ - back, c)];
    std::vector<float> dry(channels_);
    for (long i = 0; i < frames_; ++i) {
        // Saved before the echoes are added, so that later frames repeat the dry sound and not
        // earlier echoes.
        for (int c = 0; c < channels_; ++c) dry[c] = samples_[Index(i, c)];
        float gain = 1;
        for (int r = 1; r <= repeats; ++r) {
            // Feedback 0.35 gives gains of 0.35, 0.1225 and about 0.043.
            gain *= feedback;
            const long lag = lags[r - 1];
            const bool swapSides = channels_ == 2 && r % 2 == 1;
            for (int c = 0; c < channels_; ++c) {
                const int from = swapSides ? 1 - c : c;
                // A lag of 0 needs `dry`, because this frame is not in the history yet.
                samples_[Index(i, c)] += gain * (lag == 0 ? dry[from] : history[slot(i - lag, from)]);
            }
        }
        // Must come after the reads: a lag equal to `window` uses this same slot, which until now
        // holds the frame `window` back.
        for (int c = 0; c < channels_; ++c) history[slot(i, c)] = dry[c];
    }
}

void SoundBuffer::Master(float peak, float maxRms) {
    // Above the knee, tanh bends loud samples down smoothly instead of letting them spike.
    for (float& s : samples_) {
        const float magnitude = std::abs(s);
        // The curve meets the straight part at the knee with the same slope and stays within full
        // scale: 1.0 becomes about 0.905.
        if (magnitude > kSoftKnee)
            s = std::copysign(
                kSoftKnee + (1 - kSoftKnee) * std::tanh((magnitude - kSoftKnee) / (1 - kSoftKnee)), s);
    }
    float loudest = 0;
    double power = 0;
    for (float s : samples_) {
        loudest = std::max(loudest, std::abs(s));
        power += static_cast<double>(s) * s;
    }
    // A silent or empty buffer stops here, before the divisions by zero.
    if (loudest <= 0) return;
    const float rms = static_cast<float>(std::sqrt(power / static_cast<double>(samples_.size())));
    // The stricter limit wins. With peak 0.7, loudest 0.9, `maxRms` 0.2 and RMS 0.3, the scale is
    // 0.667 and the loudest sample ends at 0.6.
    const float scale = std::min(peak / loudest, maxRms / rms);
    for (float& s : samples_) s *= scale;
}

void SoundBuffer::FadeEdges(float seconds) {
    // At most half the buffer, so the two fades never overlap.
    const long fade = std::min(ToFrame(seconds), static_cast<long>(frames_ / 2));
    for (long i = 0; i < fade; ++i) {
        // Starts at 0, so the very first and last frames become silent.
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < channels_; ++c) {
            samples_[Index(i, c)] *= gain;
            samples_[Index(frames_ - 1 - i, c)] *= gain;
        }
    }
}

std::shared_ptr<platform::AudioClip> SoundBuffer::ToClip(std::string name) const {
    return std::make_shared<platform::AudioClip>(samples_, channels_, kSampleRate, std::move(name));
}

}  // namespace content::sounds
