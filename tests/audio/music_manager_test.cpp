#include "audio/music_manager.h"

#include <gtest/gtest.h>

#include "audio/audio_test_clips.h"
#include "platform/core/object.h"
#include "platform/time/time.h"
#include "save/setting_save_load_data.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using audio_test::PullLeft;
using game::audio::MusicManager;
using platform::AudioSource;
using platform::GameObject;

constexpr float kFrame = platform::headless::HeadlessBackend::kFrameSeconds;

class MusicManagerTest : public testing_support::EngineFixture {
protected:
    MusicManagerTest() { audio_test::RegisterTestClips(); }

    // The frame stepped here comes before the manager is returned, and the tests read instance and
    // audioBG right after it.
    MusicManager* StartManager() {
        MusicManager* manager = GameObject::Create("MusicManager")->AddComponent<MusicManager>();
        Step();
        return manager;
    }
    // Writes only the saved setting. A test that changes it while a manager is running calls
    // SetAudioActive afterwards to have it applied.
    static void SetMusic(bool on) { game::save::SettingSaveLoadData().SetMusic(on); }
};

TEST_F(MusicManagerTest, PlaysTheBackgroundTrackFromItsStartLoopingByDefault) {
    MusicManager* manager = StartManager();
    ASSERT_EQ(MusicManager::instance, manager);
    AudioSource* source = manager->audioBG;
    ASSERT_TRUE(source);

    manager->OnPlayMusic();
    EXPECT_EQ(manager->backGroundMusic, audio_test::MusicClip());
    EXPECT_EQ(source->clip(), audio_test::MusicClip());
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->isPlaying());
    // Five seconds into a four-second clip leaves the position at 5 - 4 = 1 second.
    StepSeconds(audio_test::kMusicSeconds + 1);  // past its end: it wraps round
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.0f, 2 * kFrame);

    manager->OnPlayMusic(false);  // starts over, this time once
    EXPECT_EQ(source->time(), 0.0f);
    StepSeconds(audio_test::kMusicSeconds + 1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MusicManagerTest, OnlyTheHomeScreenStartsTheTrackByScene) {
    MusicManager* manager = StartManager();
    for (auto scene : {game::framework::SceneName::None, game::framework::SceneName::Loading,
                       game::framework::SceneName::Gameplay}) {
        // Menu is tried last, so these scenes are checked against a source that has not played
        // yet.
        manager->SetMusicByScene(scene);
        EXPECT_FALSE(manager->audioBG->isPlaying());
    }
    manager->SetMusicByScene(game::framework::SceneName::Menu);
    EXPECT_TRUE(manager->audioBG->isPlaying());
}

TEST_F(MusicManagerTest, MuteBGMusicStopsTheTrackAndNeverStartsIt) {
    MusicManager* manager = StartManager();
    manager->OnPlayMusic();
    // The flag is set while the track is playing, so the second OnPlayMusic has to stop it and not
    // merely decline to start it.
    manager->muteBGMusic = true;
    manager->OnPlayMusic();
    EXPECT_FALSE(manager->audioBG->isPlaying());
}

TEST_F(MusicManagerTest, MusicOffAtStartPlaysSilentlyAndSwitchingOnResumesWhereItHasGot) {
    SetMusic(false);
    MusicManager* manager = StartManager();
    manager->OnPlayMusic();
    StepSeconds(1.5f);
    EXPECT_EQ(PullLeft(1)[0], 0.0f);
    EXPECT_TRUE(manager->audioBG->isPlaying());

    SetMusic(true);
    manager->SetAudioActive();
    const float position = manager->audioBG->time();
    EXPECT_NEAR(position, 1.5f, 2 * kFrame);
    EXPECT_NEAR(PullLeft(1)[0], audio_test::kMusicLevel, audio_test::kHeardWithin);
    EXPECT_GT(manager->audioBG->time(), position);
}

TEST_F(MusicManagerTest, VolumePauseAndStopReachTheSource) {
    MusicManager* manager = StartManager();
    manager->OnPlayMusic();
    manager->SetVolume(0.8f);
    EXPECT_NEAR(PullLeft(1)[0], 0.8f * audio_test::kMusicLevel, audio_test::kHeardWithin);
    manager->PauseBGMusic();
    StepSeconds(0.5f);
    EXPECT_FALSE(manager->audioBG->isPlaying());
    manager->UnPauseBGMusic();
    EXPECT_TRUE(manager->audioBG->isPlaying());
    manager->StopBGMusic();
    EXPECT_FALSE(manager->audioBG->isPlaying());
}

TEST_F(MusicManagerTest, FadesRampTheVolumeOnScaledTime) {
    MusicManager* manager = StartManager();
    AudioSource* source = manager->audioBG;
    manager->OnPlayMusic();

    // Fade on with the maximum 0.8: a ramp from silence lasting 0.8 × 1 s.
    manager->FadeSoundOn(source, 1, 0, 0.8f);
    // The ramp climbs by one per second, so the volume equals the seconds elapsed.
    Step(24);
    EXPECT_NEAR(source->volume(), 24 * kFrame, 1e-4);
    platform::Time::SetTimeScale(0);  // a paused game holds the fade
    Step(10);
    EXPECT_NEAR(source->volume(), 24 * kFrame, 1e-4);
    platform::Time::SetTimeScale(1);
    // Together with the earlier 24 frames this makes 54, a few more than the ramp to 0.8 needs, so
    // the volume must have stopped at the maximum.
    Step(30);
    EXPECT_NEAR(source->volume(), 0.8f, kFrame);
    // Set by hand as a probe: a fade still running would overwrite it within the next frames.
    source->SetVolume(0.5f);
    Step(5);  // the fade has ended and no longer sets anything
    EXPECT_EQ(source->volume(), 0.5f);

    // This fade starts from its maximum of 1, not from the 0.5 just set, so 30 frames bring it
    // about halfway down.
    manager->FadeSoundOff(source, 1, 0, 1);
    Step(30);
    EXPECT_NEAR(source->volume(), 0.5f, kFrame);
    EXPECT_TRUE(source->isPlaying());
    Step(31);
    EXPECT_FALSE(source->isPlaying());  // stopped once nearly silent
}

TEST_F(MusicManagerTest, FadesWithoutLengthOrSourceEndQuietly) {
    MusicManager* manager = StartManager();
    manager->audioBG->SetVolume(0.6f);
    // A length of zero must neither jump to the maximum nor silence the source: 0.6 stays as it
    // was.
    manager->FadeSoundOn(manager->audioBG, 0, 0, 1);
    manager->FadeSoundOff(manager->audioBG, 0, 0, 1);
    Step(3);
    EXPECT_EQ(manager->audioBG->volume(), 0.6f);

    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
    manager->FadeSoundOn(other, 1, 0, 1);
    manager->FadeSoundOff(other, 1, 0, 1);
    // The source goes away while both one-second fades are under way. No expectation follows; the
    // test passes if the remaining frames run through.
    GameObject::Destroy(&other->gameObject());
    Step(90);  // both fades outlive their source without touching it
}

TEST_F(MusicManagerTest, ASecondManagerDestroysItsOwnObject) {
    MusicManager* first = StartManager();
    // The ref turns false once its object is destroyed, so it can be tested after the second
    // manager is gone, where a plain pointer could not.
    auto secondObject = GameObject::Create("Second")->AddComponent<MusicManager>()->gameObject().ref();
    Step(2);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(MusicManager::instance, first);
}

TEST_F(MusicManagerTest, EveryTrackOperationIsCaughtOffTheMainThread) {
    MusicManager* music = StartManager();
    AudioSource* track = music->audioBG;
    ASSERT_TRUE(track);
    testing_support::ExpectCaughtOffMainThread({
        {"OnPlayMusic", [music] { music->OnPlayMusic(); }},
        {"SetAudioActive", [music] { music->SetAudioActive(); }},
        {"SetVolume", [music] { music->SetVolume(1); }},
        {"SetMusicByScene", [music] { music->SetMusicByScene(game::framework::SceneName::Menu); }},
        {"StopBGMusic", [music] { music->StopBGMusic(); }},
        {"PauseBGMusic", [music] { music->PauseBGMusic(); }},
        {"UnPauseBGMusic", [music] { music->UnPauseBGMusic(); }},
        {"FadeSoundOn", [music, track] { music->FadeSoundOn(track, 1, 0, 1); }},
        {"FadeSoundOff", [music, track] { music->FadeSoundOff(track, 1, 0, 1); }},
    });
}

}  // namespace
