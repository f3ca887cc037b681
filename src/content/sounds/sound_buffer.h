#pragma once
// SoundBuffer: a sound being synthesized, one or two channels at the mixer's rate, and the notes
// and noises written into it. An effect's buffer grows to hold the last tail written into it, so
// nothing is ever cut off while it still sounds. A loop's buffer has a fixed length and wraps what
// runs past its end round to its start, so a track made in one comes out seamless by
// construction. Deterministic.
#include <memory>
#include <string>
#include <vector>

#include "content/sounds/envelope.h"
#include "content/sounds/oscillator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"

namespace content::sounds {

// A pitched note.
struct Tone {
    float start = 0;    // seconds into the buffer
    float held = 0.1f;  // seconds before the envelope's release begins
    float hz = 440;
    float endHz = 0;  // glides there (evenly in pitch) while held; 0 keeps `hz`
    Wave wave = Wave::Sine;
    float duty = 0.5f;  // of a square wave
    Envelope envelope;
    float gain = 0.5f;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    float lowPassHz = 0;  // 0 leaves the wave bright
    float pan = 0;        // -1 left .. 1 right (stereo buffers)
};

// A burst of shaped noise.
struct NoiseBurst {
    float start = 0;
    float held = 0.05f;
    Envelope envelope = Envelope::Pluck(0.05f);
    float gain = 0.5f;
    float lowPassHz = 0;     // 0: no low-pass
    float endLowPassHz = 0;  // the low-pass sweeps there while held; 0 keeps it
    float highPassHz = 0;    // 0: no high-pass
    unsigned seed = 1;
    float pan = 0;
};

class SoundBuffer {
public:
    static constexpr int kSampleRate = platform::AudioMixer::kSampleRate;

    // A mono effect, empty until something is written into it.
    static SoundBuffer Effect() { return SoundBuffer(0, 1, false); }
    // A loop of `seconds` with one or two channels.
    static SoundBuffer Loop(float seconds, int channels) { return SoundBuffer(seconds, channels, true); }

    int frames() const { return frames_; }
    int channels() const { return channels_; }
    float seconds() const { return static_cast<float>(frames_) / kSampleRate; }

    void Add(const Tone& tone);
    void Add(const NoiseBurst& noise);
    // Adds `other` (same channel count) starting at `start` seconds, scaled by `gain`.
    void Mix(const SoundBuffer& other, float start, float gain);
    // Adds copies of the buffer onto itself `delay` seconds apart, each `feedback` times the one
    // before, alternating sides in stereo: an echo.
    void AddEcho(float delay, float feedback, int repeats);
    // Rounds off loud peaks (gently) and scales the loudest sample to `peak`, or lower where that
    // would make the sound's average level (RMS) louder than `maxRms`: dense sounds such as a square
    // wave would otherwise stand out from the rest.
    void Master(float peak, float maxRms = 1);
    // Short fades at both ends, so a one-shot starts and stops without a click.
    void FadeEdges(float seconds);

    // The clip keeps the sound in 16 bits (see AudioClip); the buffer's floats stay with it.
    std::shared_ptr<platform::AudioClip> ToClip(std::string name) const;

private:
    SoundBuffer(float seconds, int channels, bool loops);
    // Makes room up to `endFrame` (effects only: a loop keeps its length).
    void Reserve(long endFrame);
    // How loud a sound panned to `pan` is on each side (a mono buffer takes `left`).
    struct PanGains {
        float left, right;
    };
    static PanGains Pan(float pan);
    // Adds `value` at `frame` (wrapped round in a loop), spread across the channels by `gains`.
    void Put(long frame, float value, PanGains gains);
    std::size_t Index(long frame, int channel) const;

    int frames_;
    int channels_;
    bool loops_;
    std::vector<float> samples_;
};

// Equal temperament: MIDI note 69 is A at 440 Hz, 60 is middle C.
float NoteHz(int midiNote);

}  // namespace content::sounds
