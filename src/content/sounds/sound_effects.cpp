#include "content/sounds/sound_effects.h"

#include <array>
#include <string>

#include "content/sounds/noise.h"
#include "content/sounds/sound_buffer.h"

namespace content::sounds {
namespace {

using game::audio::SoundGamePlay;
using game::audio::SoundUI;

// Effects peak a little below full scale: the game plays most of them at half volume, and
// several may overlap on one source.
constexpr float kEffectPeak = 0.9f;
// A second ceiling handed to Master beside the peak. RMS follows average energy, so it matters
// most for long, dense sounds, whose peaks alone say little about how loud they seem.
constexpr float kEffectMaxRms = 0.3f;
// Two milliseconds: long enough to keep a clip from clicking where it starts or stops on a nonzero
// sample, short enough to leave the attack of a percussive effect audible.
constexpr float kEdgeFadeSeconds = 0.002f;

// Notes by name, as MIDI numbers.
enum Note : int {
    // One step is a semitone and 12 an octave, so E6 + 12 is 100, the E above it. The enum is
    // unscoped so that names convert to int for such sums and for the int arrays below.
    D2 = 38,
    A2 = 45,
    D3 = 50,
    F3 = 53,
    E4 = 64,
    F4 = 65,
    Fs4 = 66,
    G4 = 67,
    C5 = 72,
    E5 = 76,
    G5 = 79,
    B5 = 83,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    G6 = 91,
    A6 = 93,
    B6 = 95,
    C7 = 96,
};

// --- interface ---------------------------------------------------------------------------------

// A short, bright pop that reads as "pressed".
SoundBuffer Button() {
    // Designated initializers must follow the declaration order of the fields in Tone and
    // NoiseBurst, so a new field has to be slotted into its place, not appended.
    SoundBuffer s = SoundBuffer::Effect();
    s.Add(Tone{
        .held = 0.03f, .hz = 1150, .endHz = 650, .envelope = Envelope::Pluck(0.02f, 0.015f), .gain = 0.8f});
    // A 4 ms tick kept above 3000 Hz, clear of the tone's 1150 to 650 Hz glide, so it sharpens the
    // onset without muddying the pitch.
    s.Add(NoiseBurst{
        .held = 0.004f, .envelope = Envelope::Pluck(0.003f, 0.004f), .gain = 0.25f, .highPassHz = 3000});
    return s;
}

// The classic two-note coin: a quick low ping straight into a ringing high one.
SoundBuffer CoinCollect() {
    SoundBuffer s = SoundBuffer::Effect();
    // B5 to E6 is a jump of five semitones. This note is held for exactly 0.07 s, the start of the
    // next two layers, so changing its length means moving them too.
    s.Add(Tone{.held = 0.07f,
               .hz = NoteHz(B5),
               .wave = Wave::Square,
               .envelope = Envelope::Held(0.002f, 0.01f),
               .gain = 0.3f,
               .lowPassHz = 5000});
    s.Add(Tone{.start = 0.07f,
               .held = 0.38f,
               .hz = NoteHz(E6),
               .wave = Wave::Square,
               .envelope = {0.002f, 0.12f, 0.2f, 0.05f},
               .gain = 0.3f,
               .lowPassHz = 6000});
    // The same start and length as the E6 above but an octave higher and at half its gain, so it
    // adds brightness to that note and isn't heard as a third one.
    s.Add(Tone{.start = 0.07f,
               .held = 0.38f,
               .hz = NoteHz(E6 + 12),
               .envelope = Envelope::Pluck(0.1f),
               .gain = 0.15f});
    return s;
}

// A shower of coins landing in a heap, then a warm chord: the result's payout.
SoundBuffer GetCoinLose() {
    SoundBuffer s = SoundBuffer::Effect();
    // Any two of these notes sound agreeable together, which matters because the order is drawn at
    // random and neighbouring chimes overlap.
    constexpr std::array<int, 5> kPentatonic{C6, D6, E6, G6, A6};
    constexpr int kChimes = 10;
    constexpr float kSpacing = 0.06f;
    // The generator is local and has a fixed seed, so each call draws the same melody. A shared or
    // time-based generator would make the clip differ from call to call.
    Noise pick(7);
    // Chimes start every 0.06 s but are held for 0.2 s, so up to four overlap: the one at 0.18 s
    // begins while those from 0, 0.06 and 0.12 s are still held.
    for (int i = 0; i < kChimes; ++i) {
        const float start = static_cast<float>(i) * kSpacing;
        s.Add(Tone{.start = start,
                   .held = 0.2f,
                   .hz = NoteHz(kPentatonic[pick.Pick(5)]),
                   .wave = Wave::Square,
                   .envelope = Envelope::Pluck(0.06f),
                   .gain = 0.16f,
                   .lowPassHz = 6000});
        s.Add(NoiseBurst{.start = start,
                         .held = 0.01f,
                         .envelope = Envelope::Pluck(0.01f),
                         .gain = 0.08f,
                         .highPassHz = 6000,
                         .seed = 11u + static_cast<unsigned>(i)});
    }
    // The chord starts at 0.6 s, which is kChimes * kSpacing (10 * 0.06): one spacing after the
    // last chime at 0.54 s. It is written as a literal, so it must be adjusted if either constant
    // changes.
    for (int note : {C5, E5, G5, C6})
        s.Add(Tone{.start = 0.6f,
                   .held = 0.35f,
                   .hz = NoteHz(note),
                   .wave = Wave::Triangle,
                   .envelope = {0.01f, 0.25f, 0.3f, 0.2f},
                   .gain = 0.18f});
    return s;
}

// A short rising fanfare with a sparkle on top: the climb up the leaderboard.
SoundBuffer Rank() {
    SoundBuffer s = SoundBuffer::Effect();
    constexpr std::array<int, 4> kClimb{C5, E5, G5, C6};
    constexpr float kStep = 0.09f;
    // Starts are 0, 0.09, 0.18 and 0.27 s. The first three notes last exactly one step and so join
    // without a gap; the last is held for 0.5 s, to 0.77 s, and alone gets vibrato.
    for (std::size_t i = 0; i < kClimb.size(); ++i) {
        const bool last = i + 1 == kClimb.size();
        const float start = static_cast<float>(i) * kStep;
        const float held = last ? 0.5f : kStep;
        s.Add(Tone{.start = start,
                   .held = held,
                   .hz = NoteHz(kClimb[i]),
                   .wave = Wave::Square,
                   .duty = 0.25f,
                   .envelope = {0.004f, 0.2f, 0.5f, 0.15f},
                   .gain = 0.22f,
                   .vibratoHz = last ? 6.0f : 0.0f,
                   .vibratoSemitones = last ? 0.15f : 0.0f,
                   .lowPassHz = 4000});
        // A softer wave an octave below gives the thin 25% pulse some body. It shares the start
        // and length of the note above, so the two are heard as one instrument.
        s.Add(Tone{.start = start,
                   .held = held,
                   .hz = NoteHz(kClimb[i] - 12),
                   .wave = Wave::Triangle,
                   .envelope = {0.004f, 0.2f, 0.5f, 0.15f},
                   .gain = 0.25f});
    }
    // Starts with the final note, at 3 * kStep = 0.27 s. The value is a literal, so a new step or
    // another note in kClimb means updating it.
    s.Add(NoiseBurst{.start = 0.27f,
                     .held = 0.4f,
                     .envelope = Envelope::Pluck(0.15f, 0.2f),
                     .gain = 0.1f,
                     .highPassHz = 7000,
                     .seed = 5});
    return s;
}

// The level-up: a fast two-octave major arpeggio that blooms into a ringing chord.
SoundBuffer Win() {
    SoundBuffer s = SoundBuffer::Effect();
    constexpr std::array<int, 6> kArpeggio{C5, E5, G5, C6, E6, G6};
    constexpr float kStep = 0.055f;
    // Each note is held for 0.08 s against a step of 0.055 s, so neighbours overlap by 0.025 s and
    // the run sounds smooth.
    for (std::size_t i = 0; i < kArpeggio.size(); ++i)
        s.Add(Tone{.start = static_cast<float>(i) * kStep,
                   .held = 0.08f,
                   .hz = NoteHz(kArpeggio[i]),
                   .wave = Wave::Square,
                   .duty = 0.25f,
                   .envelope = Envelope::Pluck(0.08f),
                   .gain = 0.2f,
                   .lowPassHz = 5000});
    // One step after the last arpeggio note: 6 * 0.055 = 0.33 s. It is derived from the array, so
    // adding a note pushes the chord back by itself.
    const float chord = static_cast<float>(kArpeggio.size()) * kStep;
    for (int note : {C6, E6, G6})
        s.Add(Tone{.start = chord,
                   .held = 0.6f,
                   .hz = NoteHz(note),
                   .envelope = {0.005f, 0.3f, 0.2f, 0.3f},
                   .gain = 0.22f,
                   .vibratoHz = 5,
                   .vibratoSemitones = 0.1f});
    // A low C two octaves below the top of the run's first C chord tones is not needed for the
    // melody; it anchors the three high sine notes.
    s.Add(Tone{.start = chord,
               .held = 0.6f,
               .hz = NoteHz(C5),
               .wave = Wave::Triangle,
               .envelope = {0.005f, 0.3f, 0.3f, 0.3f},
               .gain = 0.25f});
    return s;
}

// Four sagging brass notes, the last one wobbling: the lose popup's "aww".
SoundBuffer Lose() {
    SoundBuffer s = SoundBuffer::Effect();
    constexpr std::array<int, 4> kSag{G4, Fs4, F4, E4};
    constexpr float kStep = 0.3f;
    // The notes fall by a semitone each. They start every 0.3 s and the first three are held for
    // 0.25 s, which leaves 0.05 s between them; the last runs from 0.9 to 1.65 s.
    for (std::size_t i = 0; i < kSag.size(); ++i) {
        const bool last = i + 1 == kSag.size();
        s.Add(Tone{.start = static_cast<float>(i) * kStep,
                   .held = last ? 0.75f : 0.25f,
                   .hz = NoteHz(kSag[i]),
                   .endHz = last ? NoteHz(kSag[i] - 1) : 0.0f,
                   .wave = Wave::Saw,
                   .envelope = {0.03f, 0.3f, 0.7f, 0.08f},
                   .gain = 0.35f,
                   .vibratoHz = last ? 5.0f : 0.0f,
                   .vibratoSemitones = last ? 0.4f : 0.0f,
                   .lowPassHz = 1400});
    }
    return s;
}

// A two-tone alarm, twice: something is coming.
SoundBuffer Warning() {
    SoundBuffer s = SoundBuffer::Effect();
    constexpr float kBeep = 0.14f;
    // The pitches go 880, 660, 880, 660 Hz. Each start is 0.15 s after the previous one, so 0.01 s
    // separates the beeps and the last ends at 0.59 s.
    for (int i = 0; i < 4; ++i)
        s.Add(Tone{.start = static_cast<float>(i) * (kBeep + 0.01f),
                   .held = kBeep,
                   .hz = i % 2 == 0 ? 880.0f : 660.0f,
                   .wave = Wave::Square,
                   .envelope = Envelope::Held(0.005f, 0.01f),
                   .gain = 0.3f,
                   .lowPassHz = 3000});
    return s;
}

// A soft, falling bloop: declining without fuss.
SoundBuffer NoThanks() {
    SoundBuffer s = SoundBuffer::Effect();
    s.Add(
        Tone{.held = 0.11f, .hz = 540, .endHz = 300, .envelope = {0.003f, 0.08f, 0.4f, 0.04f}, .gain = 0.7f});
    // Both ends of the glide are half those of the tone above (270 and 150 against 540 and 300),
    // so this layer stays an octave below all the way down. Changing one glide alone would break
    // that.
    s.Add(Tone{.held = 0.11f,
               .hz = 270,
               .endHz = 150,
               .wave = Wave::Triangle,
               .envelope = Envelope::Pluck(0.06f),
               .gain = 0.3f});
    return s;
}

// A whoosh rising into a bright chord: the run begins.
SoundBuffer StartGame() {
    SoundBuffer s = SoundBuffer::Effect();
    // The low-pass cutoff climbs from 400 to 6000 Hz, so the noise brightens as it goes; that
    // sweep makes the rise, since noise has no pitch to raise.
    s.Add(NoiseBurst{.held = 0.35f,
                     .envelope = {0.25f, 0.1f, 0.6f, 0.1f},
                     .gain = 0.35f,
                     .lowPassHz = 400,
                     .endLowPassHz = 6000,
                     .seed = 3});
    constexpr std::array<int, 5> kRise{G4, C5, E5, G5, C6};
    constexpr float kStep = 0.06f;
    // The run begins at 0.2 s, under the whoosh, which is held until 0.35 s. Notes fall at 0.2,
    // 0.26, 0.32, 0.38 and 0.44 s.
    for (std::size_t i = 0; i < kRise.size(); ++i)
        s.Add(Tone{.start = 0.2f + static_cast<float>(i) * kStep,
                   .held = 0.07f,
                   .hz = NoteHz(kRise[i]),
                   .wave = Wave::Square,
                   .duty = 0.25f,
                   .envelope = Envelope::Pluck(0.07f),
                   .gain = 0.18f,
                   .lowPassHz = 5000});
    // The chord starts at 0.5 s, where a sixth run note would fall (0.2 + 5 * 0.06). It is a
    // literal, so it doesn't follow changes to kStep or kRise.
    for (int note : {C5, E5, G5, C6})
        s.Add(Tone{.start = 0.5f,
                   .held = 0.35f,
                   .hz = NoteHz(note),
                   .wave = Wave::Triangle,
                   .envelope = {0.005f, 0.25f, 0.4f, 0.2f},
                   .gain = 0.2f});
    return s;
}

// --- play field --------------------------------------------------------------------------------

// A low, pulsing alarm.
SoundBuffer GamePlayWarning() {
    SoundBuffer s = SoundBuffer::Effect();
    // Two pulses, 0 to 0.16 s and 0.24 to 0.4 s, with 0.08 s between them. The 900 Hz cutoff dulls
    // the saw, whose upper harmonics would otherwise make it buzz.
    for (int i = 0; i < 2; ++i)
        s.Add(Tone{.start = static_cast<float>(i) * 0.24f,
                   .held = 0.16f,
                   .hz = 220,
                   .wave = Wave::Saw,
                   .envelope = {0.01f, 0.1f, 0.6f, 0.05f},
                   .gain = 0.45f,
                   .lowPassHz = 900});
    return s;
}

// A long wobbling fall with a thump: the creature is done for.
SoundBuffer Die() {
    SoundBuffer s = SoundBuffer::Effect();
    // At 9 Hz over 0.7 s the pitch wobbles about six times while it falls from 700 to 90 Hz, slow
    // enough to be heard as separate swings.
    s.Add(Tone{.held = 0.7f,
               .hz = 700,
               .endHz = 90,
               .wave = Wave::Square,
               .envelope = {0.005f, 0.4f, 0.5f, 0.2f},
               .gain = 0.4f,
               .vibratoHz = 9,
               .vibratoSemitones = 1.0f,
               .lowPassHz = 2500});
    // Neither layer gives a start, so the thump lands together with the beginning of the fall, not
    // at its end.
    s.Add(NoiseBurst{
        .held = 0.08f, .envelope = Envelope::Pluck(0.08f, 0.1f), .gain = 0.5f, .lowPassHz = 600, .seed = 9});
    return s;
}

// A gentle rising shimmer: a life comes back.
SoundBuffer Heal() {
    SoundBuffer s = SoundBuffer::Effect();
    constexpr std::array<int, 4> kRise{C5, E5, G5, C6};
    constexpr float kStep = 0.07f;
    // Starts are 0.07 s apart and each note is held for 0.3 s, so the rise stacks up: from 0.21 to
    // 0.3 s all four notes sound together as a C major chord.
    for (std::size_t i = 0; i < kRise.size(); ++i) {
        const float start = static_cast<float>(i) * kStep;
        s.Add(Tone{.start = start,
                   .held = 0.3f,
                   .hz = NoteHz(kRise[i]),
                   .envelope = {0.01f, 0.25f, 0.3f, 0.2f},
                   .gain = 0.3f,
                   .vibratoHz = 6,
                   .vibratoSemitones = 0.08f});
        // An octave above its partner and at a third of its gain: this is the shimmer over the
        // main note.
        s.Add(Tone{.start = start,
                   .held = 0.3f,
                   .hz = NoteHz(kRise[i] + 12),
                   .envelope = Envelope::Pluck(0.15f),
                   .gain = 0.1f});
    }
    return s;
}

// A rising "vwoom" of two detuned saws and a bright ping: the shield is up.
SoundBuffer Shield() {
    SoundBuffer s = SoundBuffer::Effect();
    // The second saw is 1.2% sharp, so the pair beats. The beat quickens with the glide: 180
    // against 182.16 Hz differ by about 2 Hz at the start, 720 against 728.64 Hz by almost 9 Hz at
    // the end.
    for (float detune : {1.0f, 1.012f})
        s.Add(Tone{.held = 0.35f,
                   .hz = 180 * detune,
                   .endHz = 720 * detune,
                   .wave = Wave::Saw,
                   .envelope = {0.02f, 0.3f, 0.7f, 0.08f},
                   .gain = 0.25f,
                   .vibratoHz = 14,
                   .vibratoSemitones = 0.3f,
                   .lowPassHz = 1800});
    // Enters 0.02 s before the saws reach the end of their 0.35 s, so the ping grows out of the
    // sweep without a hole.
    s.Add(Tone{.start = 0.33f,
               .held = 0.2f,
               .hz = NoteHz(G6),
               .envelope = Envelope::Pluck(0.12f, 0.1f),
               .gain = 0.3f});
    return s;
}

// A fast two-octave run up the scale into a held chord: maximum power.
SoundBuffer LevelMax() {
    SoundBuffer s = SoundBuffer::Effect();
    constexpr std::array<int, 7> kMajorSteps{0, 2, 4, 5, 7, 9, 11};
    // Two passes over the seven steps of the scale.
    constexpr int kRunNotes = 14;
    constexpr float kStep = 0.035f;
    for (int i = 0; i < kRunNotes; ++i) {
        // The quotient picks the octave and the remainder the scale step. For i = 9 that is 72 +
        // 12 * 1 + 4 = 88, which is E6; the last note, i = 13, is 72 + 12 + 11 = 95, B6.
        const int note = C5 + 12 * (i / 7) + kMajorSteps[i % 7];
        s.Add(Tone{.start = static_cast<float>(i) * kStep,
                   .held = 0.04f,
                   .hz = NoteHz(note),
                   .wave = Wave::Square,
                   .duty = 0.25f,
                   .envelope = Envelope::Pluck(0.05f, 0.02f),
                   .gain = 0.2f,
                   .lowPassHz = 5000});
    }
    // 14 * 0.035 = 0.49 s, one step after the last run note. The chord's top note C7 is the next
    // scale step after B6, so the run resolves into it.
    const float chord = static_cast<float>(kRunNotes) * kStep;
    for (int note : {C6, E6, G6, C7})
        s.Add(Tone{.start = chord,
                   .held = 0.3f,
                   .hz = NoteHz(note),
                   .wave = Wave::Square,
                   .duty = 0.25f,
                   .envelope = {0.005f, 0.2f, 0.4f, 0.15f},
                   .gain = 0.12f,
                   .vibratoHz = 7,
                   .vibratoSemitones = 0.15f,
                   .lowPassHz = 4000});
    return s;
}

// Two bell notes with glitter: experience pours in.
SoundBuffer ExpUp() {
    SoundBuffer s = SoundBuffer::Effect();
    // Both pairs must have the same type, here a float and a Note, or the braced list can't be
    // deduced. The second bell is seven semitones higher and enters while the first is still held.
    for (auto [start, note] : {std::pair{0.0f, E6}, std::pair{0.08f, B6}}) {
        s.Add(Tone{.start = start,
                   .held = 0.3f,
                   .hz = NoteHz(note),
                   .envelope = Envelope::Pluck(0.2f, 0.1f),
                   .gain = 0.35f});
        // The factor is 2.01 and not 2, so this partial sits slightly off the octave: about 2650
        // Hz over E6 where the true octave is about 2637. Slightly inharmonic partials are what
        // make a tone sound like a bell.
        s.Add(Tone{.start = start,
                   .held = 0.3f,
                   .hz = NoteHz(note) * 2.01f,
                   .envelope = Envelope::Pluck(0.08f),
                   .gain = 0.1f});
    }
    // Five ticks from 0.05 to 0.29 s, 0.06 s apart, each with its own seed (21 to 25) so that they
    // don't sound identical.
    for (int i = 0; i < 5; ++i)
        s.Add(NoiseBurst{.start = 0.05f + 0.06f * static_cast<float>(i),
                         .held = 0.01f,
                         .envelope = Envelope::Pluck(0.015f),
                         .gain = 0.12f,
                         .highPassHz = 7000,
                         .seed = 21u + static_cast<unsigned>(i)});
    return s;
}

// A rough, falling buzz: ouch.
SoundBuffer Collision() {
    SoundBuffer s = SoundBuffer::Effect();
    // Vibrato at 32 Hz is too fast to follow as a wobble; with a depth of 2 semitones it is heard
    // as roughness in the buzz.
    s.Add(Tone{.held = 0.2f,
               .hz = 150,
               .endHz = 85,
               .wave = Wave::Square,
               .duty = 0.3f,
               .envelope = {0.003f, 0.15f, 0.5f, 0.05f},
               .gain = 0.5f,
               .vibratoHz = 32,
               .vibratoSemitones = 2.0f,
               .lowPassHz = 3000});
    s.Add(NoiseBurst{
        .held = 0.04f, .envelope = Envelope::Pluck(0.03f), .gain = 0.4f, .lowPassHz = 2500, .seed = 13});
    return s;
}

// Two quick bites, each a crunch over a thump, the second a little lower: chomp.
SoundBuffer Eat() {
    SoundBuffer s = SoundBuffer::Effect();
    constexpr float kSecondBite = 0.09f;
    // The pitch factor scales every frequency of a bite. The second one's thump falls from 208 to
    // 88 Hz and its crunch is cut at 1440 Hz. Both use seed 17, so the crunches differ by
    // filtering and not by their noise.
    for (auto [start, pitch] : {std::pair{0.0f, 1.0f}, std::pair{kSecondBite, 0.8f}}) {
        s.Add(NoiseBurst{.start = start,
                         .held = 0.03f,
                         .envelope = Envelope::Pluck(0.025f, 0.02f),
                         .gain = 0.45f,
                         .lowPassHz = 1800 * pitch,
                         .seed = 17});
        s.Add(Tone{.start = start,
                   .held = 0.05f,
                   .hz = 260 * pitch,
                   .endHz = 110 * pitch,
                   .envelope = Envelope::Pluck(0.04f, 0.02f),
                   .gain = 0.6f});
    }
    return s;
}

// A blast of darkening noise over a deep falling thump: the bomb.
SoundBuffer Boom() {
    SoundBuffer s = SoundBuffer::Effect();
    // The cutoff falls from 3000 to 200 Hz over the second, so the blast loses its brightness
    // first and ends as a rumble.
    s.Add(NoiseBurst{.held = 1.0f,
                     .envelope = {0.002f, 0.35f, 0.0f, 0.2f},
                     .gain = 0.9f,
                     .lowPassHz = 3000,
                     .endLowPassHz = 200,
                     .seed = 31});
    // Its gain and that of the noise add up to 1.7, so this mix relies on the levelling in Finish
    // more than the quieter effects do.
    s.Add(Tone{.held = 0.5f, .hz = 90, .endHz = 35, .envelope = {0.002f, 0.3f, 0.2f, 0.2f}, .gain = 0.8f});
    return s;
}

// A dark minor chord swelling over a rumble: the boss arrives.
SoundBuffer Boss() {
    SoundBuffer s = SoundBuffer::Effect();
    // Root, fifth, octave and minor third of D minor. The third is placed on top because close
    // intervals turn muddy this low.
    for (int note : {D2, A2, D3, F3})
        s.Add(Tone{.held = 0.9f,
                   .hz = NoteHz(note),
                   .wave = Wave::Saw,
                   .envelope = {0.25f, 0.5f, 0.7f, 0.45f},
                   .gain = 0.22f,
                   .vibratoHz = 3,
                   .vibratoSemitones = 0.1f,
                   .lowPassHz = 900});
    // Held 0.1 s longer than the chord and cut at 150 Hz, so it lies mostly beneath the notes and
    // outlasts them.
    s.Add(NoiseBurst{
        .held = 1.0f, .envelope = {0.3f, 0.5f, 0.6f, 0.4f}, .gain = 0.6f, .lowPassHz = 150, .seed = 41});
    return s;
}

std::shared_ptr<platform::AudioClip> Finish(SoundBuffer sound, std::string_view memberName) {
    sound.Master(kEffectPeak, kEffectMaxRms);
    sound.FadeEdges(kEdgeFadeSeconds);
    return sound.ToClip(std::string(memberName));
}

}  // namespace

// The switch has no default, which lets compilers warn about an enumerator without a case. NONE
// and values outside the enumeration both reach the final return and give a null pointer, so
// callers must check. Each call builds anew; nothing is cached here.
std::shared_ptr<platform::AudioClip> MakeSoundUI(SoundUI sound) {
    switch (sound) {
        case SoundUI::SFX_UI_BUTTON:
            return Finish(Button(), ToString(sound));
        case SoundUI::SFX_UI_COINCOLLECT:
            return Finish(CoinCollect(), ToString(sound));
        case SoundUI::SFX_UI_GETCOINLOSE:
            return Finish(GetCoinLose(), ToString(sound));
        case SoundUI::SFX_UI_RANK:
            return Finish(Rank(), ToString(sound));
        case SoundUI::SFX_UI_WIN:
            return Finish(Win(), ToString(sound));
        case SoundUI::SFX_UI_LOSE:
            return Finish(Lose(), ToString(sound));
        case SoundUI::SFX_UI_WARNING:
            return Finish(Warning(), ToString(sound));
        case SoundUI::SFX_UI_NOTHANKS:
            return Finish(NoThanks(), ToString(sound));
        case SoundUI::SFX_UI_STARTGAME:
            return Finish(StartGame(), ToString(sound));
        case SoundUI::NONE:
            break;
    }
    return nullptr;
}

// Works like MakeSoundUI for the other enumeration. A new identifier needs a builder and a case
// here, or it yields a null pointer. The two warning identifiers lead to different builders: this
// one uses GamePlayWarning, the interface one uses Warning.
std::shared_ptr<platform::AudioClip> MakeSoundGamePlay(SoundGamePlay sound) {
    switch (sound) {
        case SoundGamePlay::SFX_GAMEPLAY_WARNING:
            return Finish(GamePlayWarning(), ToString(sound));
        case SoundGamePlay::SFX_GAMEPLAY_DIE:
            return Finish(Die(), ToString(sound));
        case SoundGamePlay::SFX_GAMEPLAY_HEAL:
            return Finish(Heal(), ToString(sound));
        case SoundGamePlay::SFX_GAMEPLAY_SHIELD:
            return Finish(Shield(), ToString(sound));
        case SoundGamePlay::SFX_GAMEPLAY_LEVELMAX:
            return Finish(LevelMax(), ToString(sound));
        case SoundGamePlay::SFX_GAMEPLAY_EXPUP:
            return Finish(ExpUp(), ToString(sound));
        case SoundGamePlay::SFX_GAMEPLAY_COLLISION:
            return Finish(Collision(), ToString(sound));
        case SoundGamePlay::SFX_GAMEPLAY_EAT:
            return Finish(Eat(), ToString(sound));
        case SoundGamePlay::SFX_GAMEPLAY_BOOM:
            return Finish(Boom(), ToString(sound));
        case SoundGamePlay::SFX_GAMEPLAY_BOSS:
            return Finish(Boss(), ToString(sound));
        case SoundGamePlay::NONE:
            break;
    }
    return nullptr;
}

}  // namespace content::sounds
