#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "audio/music_type.h"
#include "audio/sound_game_play.h"
#include "audio/sound_ui.h"
#include "content/sounds/background_music.h"
#include "content/sounds/register_sounds.h"
#include "content/sounds/sound_effects.h"
#include "framework/load_resource_controller.h"
#include "platform/audio/audio.h"
#include "platform/core/engine_reset.h"

namespace {

using game::framework::LoadResourceController;
using platform::AudioClip;

constexpr float kMaxEffectSeconds = 2;

float Peak(const AudioClip& clip, int fromFrame, int toFrame) {
    float peak = 0;
    for (int f = fromFrame; f < toFrame; ++f)
        for (int c = 0; c < clip.channels(); ++c) peak = std::max(peak, std::abs(clip.Sample(f, c)));
    return peak;
}

int Frames(const AudioClip& clip, float seconds) {
    return static_cast<int>(seconds * static_cast<float>(clip.frequency()));
}

class SoundsTest : public ::testing::Test {
protected:
    SoundsTest() {
        platform::ResetEngine();
        content::sounds::RegisterSounds();
    }
    ~SoundsTest() override { platform::ResetEngine(); }

    // A clip that plays well as an effect: audible, within full scale, short, and starting and
    // ending in silence (no click at either end).
    static void ExpectPlayableEffect(const std::shared_ptr<AudioClip>& clip) {
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frequency(), platform::AudioMixer::kSampleRate);
        EXPECT_LE(clip->length(), kMaxEffectSeconds);
        const int frames = clip->frameCount();
        EXPECT_GT(Peak(*clip, 0, frames), 0.25f);
        EXPECT_LE(Peak(*clip, 0, frames), 1.0f);
        EXPECT_EQ(clip->Sample(0, 0), 0.0f);
        EXPECT_EQ(clip->Sample(frames - 1, 0), 0.0f);
    }
};

TEST_F(SoundsTest, EveryInterfaceSoundHasAPlayableClipAtItsPath) {
    for (const auto& [member, name] : game::audio::kSoundUINames) {
        SCOPED_TRACE(std::string(name));
        ExpectPlayableEffect(LoadResourceController::GetSoundUI(member));
    }
}

TEST_F(SoundsTest, EveryPlayFieldSoundHasAPlayableClipAtItsPath) {
    for (const auto& [member, name] : game::audio::kSoundGamePlayNames) {
        SCOPED_TRACE(std::string(name));
        ExpectPlayableEffect(LoadResourceController::GetSoundGamePlay(member));
    }
}

TEST_F(SoundsTest, BackgroundTrackIsAStereoLoopWithoutASeam) {
    const auto music = LoadResourceController::GetMusic(game::audio::MusicType::M_BACKGROUND);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->channels(), 2);
    EXPECT_GE(music->length(), 30.0f);  // long enough not to grate over a whole session
    const int last = music->frameCount() - 1;
    EXPECT_LE(Peak(*music, 0, last + 1), 1.0f);
    for (int c = 0; c < 2; ++c) {
        // Going from the last frame back to the first is no bigger a step than the track's steps.
        float largestStep = 0;
        for (int f = 1; f <= last; ++f)
            largestStep = std::max(largestStep, std::abs(music->Sample(f, c) - music->Sample(f - 1, c)));
        EXPECT_LE(std::abs(music->Sample(0, c) - music->Sample(last, c)), largestStep);
        EXPECT_GT(largestStep, 0.0f);
    }
    // Sound all the way through: no second of the loop is silent.
    for (float at = 0; at + 1 <= music->length(); ++at)
        EXPECT_GT(Peak(*music, Frames(*music, at), Frames(*music, at + 1)), 0.1f) << at;
}

TEST_F(SoundsTest, SynthesisIsDeterministicAndCachedPerPath) {
    EXPECT_EQ(content::sounds::MakeSoundUI(game::audio::SoundUI::SFX_UI_GETCOINLOSE)->samples(),
              content::sounds::MakeSoundUI(game::audio::SoundUI::SFX_UI_GETCOINLOSE)->samples());
    EXPECT_EQ(content::sounds::MakeBackgroundMusic()->samples(),
              content::sounds::MakeBackgroundMusic()->samples());
    EXPECT_EQ(platform::Resources::Load<AudioClip>("Audio/SoundGamePlay/sfx_gameplay_eat"),
              platform::Resources::Load<AudioClip>("Audio/SoundGamePlay/sfx_gameplay_eat"));
    EXPECT_FALSE(content::sounds::MakeSoundUI(game::audio::SoundUI::NONE));
    EXPECT_FALSE(content::sounds::MakeSoundGamePlay(static_cast<game::audio::SoundGamePlay>(42)));
}

}  // namespace
