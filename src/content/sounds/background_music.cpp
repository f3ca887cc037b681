#include "content/sounds/background_music.h"

#include <array>

#include "content/preparation/made_once.h"
#include "content/sounds/sound_buffer.h"

namespace content::sounds {
namespace {

constexpr float kBeatsPerMinute = 112;
constexpr float kBeat = 60.0f / kBeatsPerMinute;  // seconds
constexpr float kEighth = kBeat / 2;
constexpr int kBeatsPerBar = 4;
constexpr float kBar = kBeat * kBeatsPerBar;
constexpr float kMusicPeak = 0.7f;  // leaves room for the effects on top

// A bar's harmony: the bass root and three chord tones (MIDI notes).
struct Chord {
    int root;
    std::array<int, 3> tones;
};
constexpr Chord kC{48, {60, 64, 67}}, kG{43, {59, 62, 67}}, kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}};
// A: I-V-vi-IV twice, the second time turning round through IV-V. B: a softer answer from the
// relative minor that ends on V, so the loop falls back into A without a seam.
constexpr std::array<Chord, 16> kBars{kC, kG, kAm, kF, kC, kG, kF, kG, kAm, kF, kC, kG, kAm, kF, kG, kG};
constexpr float kLoopSeconds = kBar * static_cast<float>(kBars.size());

// One note of the lead: where it starts in its bar and how long it lasts, in beats.
struct MelodyNote {
    int bar;
    float beat, beats;
    int note;
};
constexpr MelodyNote kMelody[] = {
    {0, 0, 1, 76},       {0, 1, 0.5f, 79},    {0, 1.5f, 0.5f, 76}, {0, 2, 1, 74},    {0, 3, 1, 72},
    {1, 0, 1.5f, 74},    {1, 1.5f, 0.5f, 71}, {1, 2, 1, 74},       {1, 3, 1, 79},    {2, 0, 1, 72},
    {2, 1, 1, 76},       {2, 2, 1.5f, 81},    {2, 3.5f, 0.5f, 79}, {3, 0, 1, 81},    {3, 1, 0.5f, 79},
    {3, 1.5f, 0.5f, 77}, {3, 2, 1, 76},       {3, 3, 1, 72},       {4, 0, 0.5f, 79}, {4, 0.5f, 0.5f, 79},
    {4, 1, 1, 76},       {4, 2, 1, 79},       {4, 3, 1, 84},       {5, 0, 1, 83},    {5, 1, 0.5f, 81},
    {5, 1.5f, 0.5f, 79}, {5, 2, 2, 74},       {6, 0, 1, 72},       {6, 1, 1, 81},    {6, 2, 1, 79},
    {6, 3, 1, 77},       {7, 0, 1, 74},       {7, 1, 1, 71},       {7, 2, 1.5f, 74},
    // B
    {8, 0, 1, 72},       {8, 1, 1, 76},       {8, 2, 2, 81},       {9, 0, 1, 77},    {9, 1, 0.5f, 76},
    {9, 1.5f, 0.5f, 74}, {9, 2, 2, 72},       {10, 0, 1, 76},      {10, 1, 1, 79},   {10, 2, 1, 84},
    {10, 3, 1, 79},      {11, 0, 1.5f, 79},   {11, 1.5f, 0.5f, 77}, {11, 2, 2, 74},  {12, 0, 0.5f, 72},
    {12, 0.5f, 0.5f, 74}, {12, 1, 1, 76},     {12, 2, 1, 81},      {12, 3, 1, 79},   {13, 0, 1, 77},
    {13, 1, 1, 81},      {13, 2, 2, 84},      {14, 0, 1, 83},      {14, 1, 1, 81},   {14, 2, 1, 79},
    {14, 3, 1, 74},      {15, 0, 2, 79},      {15, 2, 1, 71},      {15, 3, 1, 74},
};

float At(int bar, float beat) {
    return static_cast<float>(bar) * kBar + beat * kBeat;
}

void AddDrums(SoundBuffer& mix, int bar) {
    for (float beat : {0.0f, 2.0f}) {
        // Kick: a sine that drops fast, with a click on top.
        mix.Add(Tone{.start = At(bar, beat),
                     .held = 0.12f,
                     .hz = 150,
                     .endHz = 45,
                     .envelope = Envelope::Pluck(0.12f, 0.05f),
                     .gain = 0.9f});
        mix.Add(NoiseBurst{.start = At(bar, beat),
                           .held = 0.004f,
                           .envelope = Envelope::Pluck(0.003f),
                           .gain = 0.15f,
                           .highPassHz = 2000,
                           .seed = 101});
    }
    for (float beat : {1.0f, 3.0f}) {
        // Snare: a band of noise over a short body tone.
        mix.Add(NoiseBurst{.start = At(bar, beat),
                           .held = 0.1f,
                           .envelope = Envelope::Pluck(0.07f, 0.05f),
                           .gain = 0.35f,
                           .lowPassHz = 6000,
                           .highPassHz = 900,
                           .seed = 202});
        mix.Add(Tone{.start = At(bar, beat),
                     .held = 0.05f,
                     .hz = 190,
                     .endHz = 160,
                     .wave = Wave::Triangle,
                     .envelope = Envelope::Pluck(0.04f),
                     .gain = 0.25f});
    }
    for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
        // Hats, the off-beats a little louder, alternating sides.
        const bool offBeat = eighth % 2 == 1;
        mix.Add(NoiseBurst{.start = At(bar, 0) + static_cast<float>(eighth) * kEighth,
                           .held = 0.02f,
                           .envelope = Envelope::Pluck(0.02f, 0.02f),
                           .gain = offBeat ? 0.14f : 0.08f,
                           .highPassHz = 7000,
                           .seed = 303u + static_cast<unsigned>(eighth),
                           .pan = offBeat ? 0.3f : -0.3f});
    }
}

void AddBass(SoundBuffer& mix, int bar, const Chord& chord) {
    // Root, root, octave; root, root, octave: a bounce across the bar.
    constexpr std::array<std::pair<int, int>, 6> kPattern{{{0, 0}, {2, 0}, {3, 12}, {4, 0}, {6, 0}, {7, 12}}};
    for (auto [eighth, octave] : kPattern)
        mix.Add(Tone{.start = At(bar, 0) + static_cast<float>(eighth) * kEighth,
                     .held = kEighth * 0.8f,
                     .hz = NoteHz(chord.root + octave),
                     .wave = Wave::Triangle,
                     .envelope = {0.005f, 0.15f, 0.6f, 0.04f},
                     .gain = 0.5f,
                     .lowPassHz = 1200});
}

void AddArpeggio(SoundBuffer& mix, int bar, const Chord& chord) {
    // Up and back down the chord, with the octave on top, in plucked eighths.
    constexpr std::array<int, 8> kOrder{0, 1, 2, 3, 2, 1, 2, 1};
    for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
        const int step = kOrder[eighth];
        const int note = step < 3 ? chord.tones[step] : chord.tones[0] + 12;
        mix.Add(Tone{.start = At(bar, 0) + static_cast<float>(eighth) * kEighth,
                     .held = kEighth,
                     .hz = NoteHz(note),
                     .wave = Wave::Square,
                     .duty = 0.25f,
                     .envelope = Envelope::Pluck(0.12f, 0.05f),
                     .gain = 0.1f,
                     .lowPassHz = 2500,
                     .pan = eighth % 2 == 0 ? 0.35f : 0.15f});
    }
}

void AddPad(SoundBuffer& mix, int bar, const Chord& chord) {
    constexpr std::array<float, 3> kSpread{-0.6f, 0.0f, 0.6f};
    for (std::size_t i = 0; i < chord.tones.size(); ++i)
        mix.Add(Tone{.start = At(bar, 0),
                     .held = kBar * 0.9f,
                     .hz = NoteHz(chord.tones[i]),
                     .wave = Wave::Triangle,
                     .envelope = Envelope::Held(0.3f, 0.4f),
                     .gain = 0.06f,
                     .vibratoHz = 4.5f,
                     .vibratoSemitones = 0.05f,
                     .lowPassHz = 1500,
                     .pan = kSpread[i]});
}

void StopIfAsked(const platform::StopToken& stop) {
    if (stop.stop_requested()) throw preparation::PreparationCancelled{};
}

// The lead goes in first, on its own, since the echo is the lead's alone: the rest is then written
// into the same buffer, so the track needs no second one.
SoundBuffer Lead(const platform::StopToken& stop) {
    SoundBuffer lead = SoundBuffer::Loop(kLoopSeconds, 2);
    for (const MelodyNote& n : kMelody) {
        StopIfAsked(stop);
        const float held = n.beats * kBeat * 0.85f;
        lead.Add(Tone{.start = At(n.bar, n.beat),
                      .held = held,
                      .hz = NoteHz(n.note),
                      .envelope = {0.01f, 0.3f, 0.6f, 0.08f},
                      .gain = 0.22f,
                      .vibratoHz = 5,
                      .vibratoSemitones = 0.08f,
                      .pan = -0.15f});
        lead.Add(Tone{.start = At(n.bar, n.beat),
                      .held = held,
                      .hz = NoteHz(n.note),
                      .wave = Wave::Triangle,
                      .envelope = {0.01f, 0.2f, 0.4f, 0.08f},
                      .gain = 0.12f,
                      .pan = -0.15f});
    }
    // A dotted-eighth echo bouncing between the sides gives the lead some room.
    lead.AddEcho(kBeat * 0.75f, 0.35f, 3);
    return lead;
}

}  // namespace

std::shared_ptr<platform::AudioClip> MakeBackgroundMusic(platform::StopToken stop) {
    SoundBuffer mix = Lead(stop);
    for (int bar = 0; bar < static_cast<int>(kBars.size()); ++bar) {
        StopIfAsked(stop);
        AddDrums(mix, bar);
        AddBass(mix, bar, kBars[bar]);
        AddArpeggio(mix, bar, kBars[bar]);
        AddPad(mix, bar, kBars[bar]);
    }
    mix.Master(kMusicPeak);
    return mix.ToClip("M_BACKGROUND");
}

}  // namespace content::sounds
