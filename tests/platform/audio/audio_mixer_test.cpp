#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace {

using platform::AudioClip;
using platform::AudioMixer;
using platform::AudioSource;

constexpr int kRate = AudioMixer::kSampleRate;
// Clips keep 16 bits: what two of them sum to comes back within a step of the floats they were made of.
constexpr float kHeardWithin = 2 * AudioClip::kStep;

// A mono clip holding `level` in every frame: what the mixer makes of it is easy to read.
std::shared_ptr<AudioClip> Constant(float level, int frames, int frequency = kRate) {
    return std::make_shared<AudioClip>(std::vector<float>(frames, level), 1, frequency);
}

// A mono clip whose frame i holds i / frames: shows where in the clip the mixer is reading.
std::shared_ptr<AudioClip> Ramp(int frames) {
    std::vector<float> samples(frames);
    for (int i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / static_cast<float>(frames);
    return std::make_shared<AudioClip>(std::move(samples), 1, kRate);
}

class AudioMixerTest : public testing_support::EngineFixture {
protected:
    AudioSource* NewSource(std::shared_ptr<AudioClip> clip = nullptr, float volume = 1) {
        auto* source = platform::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetVolume(volume);
        return source;
    }
    // Pulls `frames` stereo frames, as an output device would.
    std::vector<float> Pull(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * AudioMixer::kChannels);
        AudioMixer::Mix(out.data(), frames);
        return out;
    }
    static float Left(const std::vector<float>& out, int frame) {
        return out[static_cast<std::size_t>(frame) * 2];
    }
    static float Right(const std::vector<float>& out, int frame) {
        return out[static_cast<std::size_t>(frame) * 2 + 1];
    }
};

TEST_F(AudioMixerTest, SumsSourcesAtTheirVolumesAndClampsTheSum) {
    struct Case {
        float levelA, volumeA, levelB, volumeB, expected;
    };
    const Case cases[] = {
        {0.5f, 1, 0.25f, 1, 0.75f},                                // plain sum
        {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0.8f, 1, 0.8f, 1, 1.0f},  // clipped at full scale
        {-0.8f, 1, -0.7f, 1, -1.0f},                               // and at negative full scale
        {0.8f, 1, -0.3f, 1, 0.5f},                                 // opposite signs cancel before clamping
        {0.6f, 1, 0.6f, 0, 0.6f},                                  // a silent source adds nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.levelA << "*" << c.volumeA << " + " << c.levelB << "*" << c.volumeB);
        AudioSource* a = NewSource(Constant(c.levelA, kRate), c.volumeA);
        AudioSource* b = NewSource(Constant(c.levelB, kRate), c.volumeB);
        a->Play();
        b->Play();
        const auto out = Pull(64);
        EXPECT_NEAR(Left(out, 10), c.expected, kHeardWithin);
        EXPECT_NEAR(Right(out, 10), c.expected, kHeardWithin);
        a->Stop();
        b->Stop();
    }
}

TEST_F(AudioMixerTest, StereoClipsKeepTheirSidesAndMonoClipsFeedBoth) {
    auto stereo = std::make_shared<AudioClip>(std::vector<float>{0.5f, -0.25f, 0.5f, -0.25f}, 2, kRate);
    NewSource(stereo)->Play();
    const auto out = Pull(2);
    EXPECT_NEAR(Left(out, 0), 0.5f, kHeardWithin);
    EXPECT_NEAR(Right(out, 0), -0.25f, kHeardWithin);
    EXPECT_EQ(stereo->frameCount(), 2);
}

TEST_F(AudioMixerTest, OneShotsOverlapAndFollowTheSourceVolume) {
    AudioSource* source = NewSource();
    source->SetVolume(0.5f);
    source->PlayOneShot(Constant(0.4f, 100));
    Pull(50);
    source->PlayOneShot(Constant(0.4f, 100), 0.5f);
    auto out = Pull(10);
    EXPECT_NEAR(Left(out, 0), 0.5f * 0.4f + 0.5f * 0.5f * 0.4f, kHeardWithin);
    source->SetVolume(1);  // also reaches the one-shots already sounding
    out = Pull(10);
    EXPECT_NEAR(Left(out, 0), 0.4f + 0.5f * 0.4f, kHeardWithin);
    // The first ends 100 frames after it began, the second 50 frames later.
    out = Pull(60);
    EXPECT_NEAR(Left(out, 29), 0.4f + 0.2f, kHeardWithin);
    EXPECT_NEAR(Left(out, 30), 0.2f, kHeardWithin);
    EXPECT_TRUE(source->isPlaying());
    out = Pull(60);
    EXPECT_NEAR(Left(out, 19), 0.2f, kHeardWithin);
    EXPECT_FLOAT_EQ(Left(out, 20), 0.0f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioMixerTest, OneShotsPlayOverTheSourceClipWithoutRestartingIt) {
    AudioSource* source = NewSource(Ramp(1000));
    source->Play();
    Pull(300);
    source->PlayOneShot(Constant(0.5f, 10));
    const auto out = Pull(1);
    EXPECT_NEAR(Left(out, 0), 0.3f + 0.5f, kHeardWithin);
    EXPECT_NEAR(source->time(), 301.0f / kRate, 1e-6);
}

TEST_F(AudioMixerTest, LoopingClipWrapsSeamlesslyAndAClipWithoutLoopEnds) {
    AudioSource* looping = NewSource(Ramp(100));
    looping->SetLoop(true);
    looping->Play();
    auto out = Pull(250);
    EXPECT_NEAR(Left(out, 99), 0.99f, kHeardWithin);
    EXPECT_FLOAT_EQ(Left(out, 100), 0.0f);
    EXPECT_NEAR(Left(out, 249), 0.49f, kHeardWithin);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_NEAR(looping->time(), 50.0f / kRate, 1e-7);
    looping->Stop();

    AudioSource* once = NewSource(Ramp(100));
    once->Play();
    out = Pull(250);
    EXPECT_NEAR(Left(out, 99), 0.99f, kHeardWithin);
    EXPECT_FLOAT_EQ(Left(out, 100), 0.0f);
    EXPECT_FLOAT_EQ(Left(out, 200), 0.0f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0.0f);
}

TEST_F(AudioMixerTest, MutedSourceKeepsPlayingSilentlyAndUnmutesWhereItHasGot) {
    AudioSource* source = NewSource(Ramp(1000));
    source->SetMute(true);
    source->Play();
    auto out = Pull(400);
    EXPECT_EQ(Left(out, 399), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 400.0f / kRate, 1e-7);
    source->SetMute(false);
    out = Pull(1);
    EXPECT_NEAR(Left(out, 0), 0.4f, kHeardWithin);
}

TEST_F(AudioMixerTest, PauseHoldsStopRewindsAndPlayRestarts) {
    AudioSource* source = NewSource(Ramp(1000));
    source->Play();
    source->PlayOneShot(Constant(0.5f, 1000));
    Pull(200);
    source->Pause();
    auto out = Pull(300);
    EXPECT_EQ(Left(out, 0), 0.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 200.0f / kRate, 1e-7);

    source->UnPause();
    out = Pull(1);
    EXPECT_NEAR(Left(out, 0), 0.2f + 0.5f, kHeardWithin);  // the one-shot held still too

    source->Pause();
    source->Play();  // from the start, and no longer paused
    out = Pull(1);
    EXPECT_NEAR(Left(out, 0), 0.0f + 0.5f, kHeardWithin);

    source->Stop();
    out = Pull(10);
    EXPECT_EQ(Left(out, 5), 0.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioMixerTest, ClipsAtOtherFrequenciesPlayAtTheirOwnSpeed) {
    AudioSource* source = NewSource(Ramp(100));
    constexpr int kHalfRate = kRate / 2;
    auto slow = std::make_shared<AudioClip>(std::vector<float>{0.0f, 1.0f, 0.0f}, 1, kHalfRate);
    source->SetClip(slow);
    source->Play();
    const auto out = Pull(4);
    EXPECT_FLOAT_EQ(Left(out, 0), 0.0f);
    EXPECT_FLOAT_EQ(Left(out, 1), 0.5f);  // halfway between the clip's first two frames
    EXPECT_FLOAT_EQ(Left(out, 2), 1.0f);
    EXPECT_NEAR(source->time(), 2.0f / kHalfRate, 1e-7);
}

TEST_F(AudioMixerTest, WithoutADevicePositionsFollowRealFrameTime) {
    AudioSource* source = NewSource(Constant(0.5f, 10 * kRate));
    source->Play();
    platform::Time::SetTimeScale(0);  // a paused game does not pause its sound
    StepSeconds(1.0f);
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);

    // An open device is the clock: the frame loop leaves positions to it.
    AudioMixer::SetDeviceOpen(true);
    StepSeconds(0.5f);
    AudioMixer::SetDeviceOpen(false);
    EXPECT_NEAR(source->time(), 1.0f, 1e-4);
}

TEST_F(AudioMixerTest, ShortClipEndsDuringDevicelessFrames) {
    AudioSource* source = NewSource(Constant(0.5f, kRate / 10));
    source->Play();
    Step(5);
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioMixerTest, DisablingStopsAndDestroyingDetaches) {
    const std::size_t before = AudioMixer::channelCount();
    AudioSource* source = NewSource(Constant(0.5f, kRate));
    EXPECT_EQ(AudioMixer::channelCount(), before + 1);
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());

    platform::GameObject::Destroy(&source->gameObject());
    Step();
    EXPECT_EQ(AudioMixer::channelCount(), before);
}

TEST_F(AudioMixerTest, PlayOnAwakeStartsWhenTheSourceComesAlive) {
    auto* object = platform::GameObject::Create("Speaker");
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(Constant(0.5f, kRate));
    source->SetPlayOnAwake(true);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioMixerTest, OutOfRangeSettingsAreClamped) {
    AudioSource* source = NewSource(Ramp(100));
    source->SetVolume(3);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1);
    EXPECT_EQ(source->volume(), 0.0f);
    source->SetVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source->volume(), 0.0f);
    source->SetTime(10);
    EXPECT_NEAR(source->time(), 99.0f / kRate, 1e-7);
    EXPECT_THROW(AudioClip(std::vector<float>{0.0f}, 3, kRate), std::invalid_argument);
    EXPECT_THROW(AudioClip(std::vector<float>{0.0f}, 1, 0), std::invalid_argument);
}

}  // namespace
