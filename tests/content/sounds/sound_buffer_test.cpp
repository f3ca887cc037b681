#include "content/sounds/sound_buffer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using content::sounds::Envelope;
using content::sounds::NoiseBurst;
using content::sounds::SoundBuffer;
using content::sounds::Tone;

constexpr float kRate = SoundBuffer::kSampleRate;

float PeakOf(const platform::AudioClip& clip, int channel, float from, float to) {
    float peak = 0;
    for (int f = static_cast<int>(from * kRate); f < static_cast<int>(to * kRate); ++f)
        peak = std::max(peak, std::abs(clip.Sample(f, channel)));
    return peak;
}

TEST(SoundBufferTest, AnEffectGrowsToHoldTheWholeTailOfItsLastNote) {
    SoundBuffer effect = SoundBuffer::Effect();
    effect.Add(Tone{.start = 0.5f, .held = 0.1f, .envelope = Envelope::Held(0.01f, 0.2f)});
    effect.Add(NoiseBurst{.start = 0.1f, .held = 0.05f});
    EXPECT_NEAR(effect.seconds(), 0.8f, 1.0f / kRate);
    const auto clip = effect.ToClip("tone");
    EXPECT_EQ(PeakOf(*clip, 0, 0.3f, 0.5f), 0.0f);  // nothing between the burst and the tone
    EXPECT_GT(PeakOf(*clip, 0, 0.6f, 0.7f), 0.1f);  // the release is still sounding
}

TEST(SoundBufferTest, ALoopWrapsTailsRoundToItsStart) {
    SoundBuffer loop = SoundBuffer::Loop(1.0f, 1);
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
    EXPECT_NEAR(PeakOf(*clip, 0, 0.1f, 0.4f), std::sqrt(0.5f), 1e-3f);

    // A dense square is held down by its average level, a quiet short blip is lifted to the peak.
    SoundBuffer square = SoundBuffer::Effect();
    square.Add(Tone{
        .held = 0.5f, .wave = content::sounds::Wave::Square, .envelope = Envelope::Held(0.001f, 0.001f)});
    square.Master(0.9f, 0.3f);
    EXPECT_NEAR(PeakOf(*square.ToClip("square"), 0, 0.1f, 0.4f), 0.3f, 0.05f);
    SoundBuffer sine = SoundBuffer::Effect();
    sine.Add(Tone{.held = 0.5f, .envelope = Envelope::Pluck(0.02f), .gain = 0.1f});
    sine.Master(0.9f, 0.3f);
    EXPECT_NEAR(PeakOf(*sine.ToClip("sine"), 0, 0.0f, 0.5f), 0.9f, 1e-4f);
}

}  // namespace
