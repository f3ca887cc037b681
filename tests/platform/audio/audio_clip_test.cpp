#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using platform::AudioClip;

constexpr int kRate = 44100;
// Half a step, and the float arithmetic's own rounding on top.
constexpr float kHalfStep = 0.501f * AudioClip::kStep;

TEST(AudioClipTest, FloatSamplesComeBackWithinHalfASixteenBitStep) {
    // A slow ramp across the whole range and back, as a loud track's samples go.
    std::vector<float> ramp;
    for (int i = -100000; i <= 100000; ++i) ramp.push_back(static_cast<float>(i) / 100000);
    const AudioClip clip(ramp, 1, kRate);
    ASSERT_EQ(clip.frameCount(), static_cast<int>(ramp.size()));
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ASSERT_NEAR(clip.Sample(static_cast<int>(i), 0), ramp[i], kHalfStep) << ramp[i];
}

TEST(AudioClipTest, FullScaleAndSilenceAreExactAndWhatLiesBeyondIsClamped) {
    struct Case {
        float given, heard;
    };
    const Case cases[] = {{0, 0},
                          {1, 1},
                          {-1, -1},
                          {1e-6f, 0},
                          {2.5f, 1},
                          {-7, -1},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    std::vector<float> samples;
    for (const Case& c : cases) samples.insert(samples.end(), {c.given, -c.given});
    const AudioClip clip(samples, 2, kRate);
    for (int frame = 0; frame < static_cast<int>(std::size(cases)); ++frame) {
        SCOPED_TRACE(cases[frame].given);
        EXPECT_EQ(clip.Sample(frame, 0), cases[frame].heard);
        EXPECT_EQ(clip.Sample(frame, 1), -cases[frame].heard);
    }
}

}  // namespace
