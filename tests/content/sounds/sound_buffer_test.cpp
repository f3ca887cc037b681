#include "content/sounds/sound_buffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using content::sounds::Envelope;
using content::sounds::NoiseBurst;
using content::sounds::SoundBuffer;
using content::sounds::Tone;

constexpr float kRate = SoundBuffer::kSampleRate;

// The loudest absolute sample of one channel between two times in seconds. Times are cut down to
// whole frames and the end frame is left out, so windows that meet share no frame.
float PeakOf(const platform::AudioClip& clip, int channel, float from, float to) {
    float peak = 0;
    for (int f = static_cast<int>(from * kRate); f < static_cast<int>(to * kRate); ++f)
        peak = std::max(peak, std::abs(clip.Sample(f, channel)));
    return peak;
}

TEST(SoundBufferTest, AnEffectGrowsToHoldTheWholeTailOfItsLastNote) {
    SoundBuffer effect = SoundBuffer::Effect();
    // The tone starts at 0.5 s, is held for 0.1 s and released over 0.2 s, which gives the 0.8 s
    // expected below. The burst added after it ends earlier and must not shorten the effect.
    effect.Add(Tone{.start = 0.5f, .held = 0.1f, .envelope = Envelope::Held(0.01f, 0.2f)});
    effect.Add(NoiseBurst{.start = 0.1f, .held = 0.05f});
    EXPECT_NEAR(effect.seconds(), 0.8f, 1.0f / kRate);
    const auto clip = effect.ToClip("tone");
    EXPECT_EQ(PeakOf(*clip, 0, 0.3f, 0.5f), 0.0f);  // nothing between the burst and the tone
    EXPECT_GT(PeakOf(*clip, 0, 0.6f, 0.7f), 0.1f);  // the release is still sounding
}

TEST(SoundBufferTest, ALoopWrapsTailsRoundToItsStart) {
    SoundBuffer loop = SoundBuffer::Loop(1.0f, 1);
    // The tone runs from 0.9 s to 1.2 s and its release ends at 1.21 s, so in a one-second loop it
    // is heard from 0 to 0.21 s. The silent window below starts well clear of that.
    loop.Add(Tone{.start = 0.9f, .held = 0.3f, .envelope = Envelope::Held(0.01f, 0.01f)});
    EXPECT_EQ(loop.frames(), static_cast<int>(kRate));
    const auto clip = loop.ToClip("loop");
    EXPECT_GT(PeakOf(*clip, 0, 0.0f, 0.2f), 0.4f);
    EXPECT_EQ(PeakOf(*clip, 0, 0.3f, 0.9f), 0.0f);
}

TEST(SoundBufferTest, PanningKeepsThePowerAndMasteringMeetsItsTargets) {
    SoundBuffer stereo = SoundBuffer::Loop(0.5f, 2);
    stereo.Add(Tone{.held = 0.5f, .envelope = Envelope::Held(0.001f, 0.001f), .gain = 1, .pan = 1});
    auto clip = stereo.ToClip("right");
    EXPECT_NEAR(PeakOf(*clip, 0, 0.1f, 0.4f), 0.0f, 1e-6f);
    EXPECT_NEAR(PeakOf(*clip, 1, 0.1f, 0.4f), 1.0f, 1e-3f);

    SoundBuffer centre = SoundBuffer::Loop(0.5f, 2);
    centre.Add(Tone{.held = 0.5f, .envelope = Envelope::Held(0.001f, 0.001f), .gain = 1});
    clip = centre.ToClip("centre");
    // In the middle each side gets about 0.707; the two squares add up to 1, the same power as the
    // tone panned fully right.
    EXPECT_NEAR(PeakOf(*clip, 0, 0.1f, 0.4f), std::sqrt(0.5f), 1e-3f);

    // A dense square is held down by its average level, a quiet short blip is lifted to the peak.
    SoundBuffer square = SoundBuffer::Effect();
    // A square wave's average level nearly equals its peak, so the 0.3 average target is met long
    // before the 0.9 peak one.
    square.Add(Tone{
        .held = 0.5f, .wave = content::sounds::Wave::Square, .envelope = Envelope::Held(0.001f, 0.001f)});
    square.Master(0.9f, 0.3f);
    EXPECT_NEAR(PeakOf(*square.ToClip("square"), 0, 0.1f, 0.4f), 0.3f, 0.05f);
    SoundBuffer sine = SoundBuffer::Effect();
    // The pluck dies away quickly within the clip, so its average stays low and the peak target is
    // the one that decides.
    sine.Add(Tone{.held = 0.5f, .envelope = Envelope::Pluck(0.02f), .gain = 0.1f});
    sine.Master(0.9f, 0.3f);
    EXPECT_NEAR(PeakOf(*sine.ToClip("sine"), 0, 0.0f, 0.5f), 0.9f, 1e-4f);
}

// The echo worked out directly: each repeat a delayed copy of the dry sound, sides swapped on odd
// repeats, wrapped round in a loop, and an effect grown to hold the last repeat.
std::vector<float> ReferenceEcho(const platform::AudioClip& dry, bool loops, float delay, float feedback,
                                 int repeats) {
    const int channels = dry.channels();
    const long dryFrames = dry.frameCount();
    const long frames = loops ? dryFrames : dryFrames + std::lround(delay * repeats * kRate);
    std::vector<float> out(static_cast<std::size_t>(frames) * channels, 0.0f);
    for (long i = 0; i < dryFrames; ++i)
        for (int c = 0; c < channels; ++c) out[i * channels + c] = dry.Sample(static_cast<int>(i), c);
    float gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        // Rounded once from the whole delay of this repeat; adding up a rounded single delay would
        // drift by a frame or more.
        const long lag = std::lround(delay * static_cast<float>(r) * kRate);
        for (long i = 0; i < dryFrames; ++i) {
            // With a 0.2 s loop and a 0.15 s delay, the third repeat lags 0.45 s, passes the end
            // twice and lands 0.05 s after its source.
            const long to = loops ? (i + lag) % frames : i + lag;
            for (int c = 0; c < channels; ++c) {
                const int from = channels == 2 && r % 2 == 1 ? 1 - c : c;
                out[to * channels + c] += gain * dry.Sample(static_cast<int>(i), from);
            }
        }
    }
    return out;
}

TEST(SoundBufferTest, AnEchoAddsDelayedCopiesOfTheDrySound) {
    struct Case {
        const char* name;
        bool loops;
        int channels;
        float seconds, delay;  // a delay past the loop's end wraps round it more than once
        int repeats;
    };
    const Case cases[] = {
        {"stereo loop", true, 2, 0.5f, 0.13f, 3},
        {"mono effect", false, 1, 0, 0.07f, 4},
        {"echo longer than the loop", true, 2, 0.2f, 0.15f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundBuffer sound = c.loops ? SoundBuffer::Loop(c.seconds, c.channels) : SoundBuffer::Effect();
        sound.Add(NoiseBurst{.start = 0.02f, .held = 0.05f, .pan = -0.7f});
        sound.Add(Tone{.start = 0.1f, .held = 0.05f, .envelope = Envelope::Pluck(0.05f), .pan = 0.4f});
        const auto dry = sound.ToClip("dry");
        sound.AddEcho(c.delay, 0.5f, c.repeats);
        const std::vector<float> expected = ReferenceEcho(*dry, c.loops, c.delay, 0.5f, c.repeats);
        const auto wet = sound.ToClip("wet");
        ASSERT_EQ(wet->samples().size(), expected.size());
        // Both clips hold 16-bit samples: the dry one's rounding comes back in every repeat.
        constexpr float kRounding = 2 / platform::AudioClip::kFullScale;
        const int channels = wet->channels();
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_NEAR(wet->Sample(static_cast<int>(i) / channels, static_cast<int>(i) % channels),
                        expected[i], kRounding)
                << i;
    }
}

}  // namespace
