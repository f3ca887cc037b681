#include "content/sounds/sound_buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/noise.h"
#include "content/sounds/one_pole_filter.h"

namespace content {
namespace {

constexpr double kRate = SoundBuffer::kSampleRate;
// Where the gentle rounding of peaks starts, as a share of full scale.
constexpr float kSoftKnee = 0.6f;

long ToFrame(float seconds) {
    return std::lround(static_cast<double>(seconds) * kRate);
}

// Frames a note sounds for: held, then released.
long NoteFrames(float held, const Envelope& envelope) {
    return ToFrame(held + envelope.release);
}

}  // namespace

float NoteHz(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

SoundBuffer::SoundBuffer(float seconds, int channels, bool loops)
    : frames_(static_cast<int>(std::max(ToFrame(seconds), 1L))),
      channels_(std::clamp(channels, 1, 2)),
      loops_(loops),
      samples_(static_cast<std::size_t>(frames_) * channels_, 0.0f) {}

void SoundBuffer::Put(long frame, float value, float pan) {
    if (loops_) {
        frame %= frames_;
        if (frame < 0) frame += frames_;
    } else if (frame < 0 || frame >= frames_) {
        return;
    }
    const std::size_t at = static_cast<std::size_t>(frame) * channels_;
    if (channels_ == 1) {
        samples_[at] += value;
        return;
    }
    // Equal-power panning: the sum of both sides' power stays the same across the field.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * static_cast<float>(std::numbers::pi / 4);
    samples_[at] += value * std::cos(angle);
    samples_[at + 1] += value * std::sin(angle);
}

void SoundBuffer::Add(const Tone& tone) {
    Oscillator oscillator(tone.wave, tone.duty);
    Oscillator vibrato(Wave::Sine);
    OnePoleFilter filter;
    if (tone.lowPassHz > 0) filter.SetCutoff(tone.lowPassHz, kRate);
    const long first = ToFrame(tone.start);
    const long count = NoteFrames(tone.held, tone.envelope);
    const long glideFrames = std::max(ToFrame(tone.held), 1L);
    // The glide multiplies the pitch by the same factor every frame, so it sounds even.
    const double glideStep = tone.endHz > 0 ? std::pow(tone.endHz / tone.hz, 1.0 / glideFrames) : 1.0;
    double hz = tone.hz;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i / kRate);
        double pitch = hz;
        if (tone.vibratoSemitones > 0)
            pitch *= std::exp2(tone.vibratoSemitones / 12.0 * vibrato.Next(tone.vibratoHz, kRate));
        float value = oscillator.Next(pitch, kRate);
        if (tone.lowPassHz > 0) value = filter.LowPass(value);
        Put(first + i, value * tone.gain * tone.envelope.Level(t, tone.held), tone.pan);
        if (i < glideFrames) hz *= glideStep;
    }
}

void SoundBuffer::Add(const NoiseBurst& burst) {
    Noise noise(burst.seed);
    OnePoleFilter lowPass, highPass;
    if (burst.lowPassHz > 0) lowPass.SetCutoff(burst.lowPassHz, kRate);
    if (burst.highPassHz > 0) highPass.SetCutoff(burst.highPassHz, kRate);
    const bool sweeps = burst.lowPassHz > 0 && burst.endLowPassHz > 0;
    const long first = ToFrame(burst.start);
    const long count = NoteFrames(burst.held, burst.envelope);
    const long sweepFrames = std::max(ToFrame(burst.held), 1L);
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i / kRate);
        float value = noise.Next();
        if (sweeps) {
            const float progress = std::min(static_cast<float>(i) / sweepFrames, 1.0f);
            lowPass.SetCutoff(burst.lowPassHz * std::pow(burst.endLowPassHz / burst.lowPassHz, progress),
                              kRate);
        }
        if (burst.lowPassHz > 0) value = lowPass.LowPass(value);
        if (burst.highPassHz > 0) value = highPass.HighPass(value);
        Put(first + i, value * burst.gain * burst.envelope.Level(t, burst.held), burst.pan);
    }
}

void SoundBuffer::Mix(const SoundBuffer& other, float start, float gain) {
    const long first = ToFrame(start);
    const int shared = std::min(channels_, other.channels_);
    for (long i = 0; i < other.frames_; ++i) {
        long frame = first + i;
        if (loops_) {
            frame %= frames_;
        } else if (frame >= frames_) {
            break;
        }
        for (int c = 0; c < shared; ++c)
            samples_[static_cast<std::size_t>(frame) * channels_ + c] +=
                gain * other.samples_[static_cast<std::size_t>(i) * other.channels_ + c];
    }
}

void SoundBuffer::AddEcho(float delay, float feedback, int repeats) {
    const SoundBuffer dry = *this;
    float gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        const long offset = ToFrame(delay * static_cast<float>(r));
        const bool swapSides = channels_ == 2 && r % 2 == 1;
        for (long i = 0; i < frames_; ++i) {
            long frame = i + offset;
            if (loops_) {
                frame %= frames_;
            } else if (frame >= frames_) {
                break;
            }
            for (int c = 0; c < channels_; ++c) {
                const int from = swapSides ? 1 - c : c;
                samples_[static_cast<std::size_t>(frame) * channels_ + c] +=
                    gain * dry.samples_[static_cast<std::size_t>(i) * channels_ + from];
            }
        }
    }
}

void SoundBuffer::Master(float peak, float maxRms) {
    // Above the knee, tanh bends loud samples down smoothly instead of letting them spike.
    for (float& s : samples_) {
        const float magnitude = std::abs(s);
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
    if (loudest <= 0) return;
    const float rms = static_cast<float>(std::sqrt(power / static_cast<double>(samples_.size())));
    const float scale = std::min(peak / loudest, maxRms / rms);
    for (float& s : samples_) s *= scale;
}

void SoundBuffer::FadeEdges(float seconds) {
    const long fade = std::min(ToFrame(seconds), static_cast<long>(frames_ / 2));
    for (long i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < channels_; ++c) {
            samples_[static_cast<std::size_t>(i) * channels_ + c] *= gain;
            samples_[static_cast<std::size_t>(frames_ - 1 - i) * channels_ + c] *= gain;
        }
    }
}

std::shared_ptr<platform::AudioClip> SoundBuffer::ToClip(std::string name) const {
    return std::make_shared<platform::AudioClip>(samples_, channels_, kSampleRate, std::move(name));
}

}  // namespace content
