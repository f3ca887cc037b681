#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include "audio/audio_test_clips.h"
#include "platform/core/object.h"
#include "save/setting_save_load_data.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using audio_test::LevelOf;
using audio_test::PullLeft;
using game::audio::SoundGamePlay;
using game::audio::SoundManager;
using game::audio::SoundUI;
using platform::GameObject;

class SoundManagerTest : public testing_support::EngineFixture {
protected:
    SoundManagerTest() { audio_test::RegisterTestClips(); }

    // Does not step a frame, so the caller decides what happens before the manager's first one.
    static SoundManager* AddManager(const char* name = "SoundManager") {
        return GameObject::Create(name)->AddComponent<SoundManager>();
    }
    static void SetSound(bool on) { game::save::SettingSaveLoadData().SetSound(on); }
    // Reads one sample and thereby moves the mix on by one frame of audio, far less than the half
    // second a clip lasts.
    static float Now() { return PullLeft(1)[0]; }
};

TEST_F(SoundManagerTest, FillsItsTablesFromTheSoundPathsAndPlaysOverlappingEffects) {
    SoundManager* manager = AddManager();
    Step();
    ASSERT_EQ(SoundManager::instance, manager);
    ASSERT_TRUE(manager->audioFX);
    EXPECT_EQ(manager->audioFX->gameObject().name(), "SoundManager");
    EXPECT_FALSE(manager->audioFX->playOnAwake());
    for (const auto& [member, name] : game::audio::kSoundUINames)
        EXPECT_EQ(manager->uiSFX[static_cast<std::size_t>(member)], audio_test::ClipOf(member)) << name;
    for (const auto& [member, name] : game::audio::kSoundGamePlayNames)
        EXPECT_EQ(manager->gameplaySFX[static_cast<std::size_t>(member)], audio_test::ClipOf(member)) << name;

    manager->OnPlaySoundUI(SoundUI::SFX_UI_WIN, 0.8f);
    EXPECT_NEAR(Now(), 0.8f * LevelOf(SoundUI::SFX_UI_WIN), audio_test::kHeardWithin);
    // The default volume of 0.5 now applies to the effect already sounding too.
    manager->OnPlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_EAT);
    EXPECT_FLOAT_EQ(manager->audioFX->volume(), SoundManager::kDefaultVolume);
    EXPECT_NEAR(Now(), 0.5f * (LevelOf(SoundUI::SFX_UI_WIN) + LevelOf(SoundGamePlay::SFX_GAMEPLAY_EAT)),
                audio_test::kHeardWithin);
}

TEST_F(SoundManagerTest, NoneAndUnknownIdentifiersPlayNothingAndLeaveTheVolume) {
    SoundManager* manager = AddManager();
    Step();
    manager->audioFX->SetVolume(0.3f);
    // The casts can yield values outside the tables, so the manager has to check the range before
    // indexing. It must also drop the request before applying the volume of 1, or the 0.3 set
    // above would be lost.
    for (int value : {-1, -7, 9, 1000}) manager->OnPlaySoundUI(static_cast<SoundUI>(value), 1);
    for (int value : {-1, 10}) manager->OnPlaySoundGamePlay(static_cast<SoundGamePlay>(value), 1);
    EXPECT_FALSE(manager->audioFX->isPlaying());
    EXPECT_FLOAT_EQ(manager->audioFX->volume(), 0.3f);
}

TEST_F(SoundManagerTest, WithSoundOffEffectsStartSilentlyAndSwitchingOnIsHeardAtOnce) {
    SetSound(false);
    SoundManager* manager = AddManager();
    Step();
    EXPECT_TRUE(manager->audioFX->mute());
    manager->OnPlaySoundUI(SoundUI::SFX_UI_BUTTON);
    EXPECT_TRUE(manager->audioFX->isPlaying());
    EXPECT_EQ(Now(), 0.0f);

    // What the settings popup does: save the switch, then have the manager apply it.
    SetSound(true);
    manager->SetAudioActive();
    EXPECT_FALSE(manager->audioFX->mute());
    manager->OnPlaySoundUI(SoundUI::SFX_UI_COINCOLLECT);
    EXPECT_NEAR(Now(), 0.5f * (LevelOf(SoundUI::SFX_UI_BUTTON) + LevelOf(SoundUI::SFX_UI_COINCOLLECT)),
                audio_test::kHeardWithin);
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItsOwnObject) {
    SoundManager::PlaySoundUI(SoundUI::SFX_UI_BUTTON);  // no manager yet: nothing happens
    SoundManager* first = AddManager("First");
    Step();
    SoundManager* second = AddManager("Second");
    const auto secondObject = second->gameObject().ref();
    Step(2);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(SoundManager::instance, first);

    SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_BOOM, 1);
    EXPECT_NEAR(Now(), LevelOf(SoundGamePlay::SFX_GAMEPLAY_BOOM), audio_test::kHeardWithin);
}

TEST_F(SoundManagerTest, KeepsWhatTheSceneWired) {
    auto* speaker = GameObject::Create("Speaker")->AddComponent<platform::AudioSource>();
    const auto custom = audio_test::ConstantClip(0.9f, 1);
    SoundManager* manager;
    {
        // The speaker and the custom clip are assigned before the scope closes and a frame runs,
        // so the manager finds them in place when it fills the gaps.
        platform::BuildScope build;
        manager = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        manager->audioFX = speaker;
        manager->uiSFX[static_cast<std::size_t>(SoundUI::SFX_UI_RANK)] = custom;
    }
    Step();
    EXPECT_EQ(manager->audioFX, speaker);
    // A wired speaker means no second source is added to the manager's own object.
    EXPECT_FALSE(manager->GetComponent<platform::AudioSource>());
    EXPECT_EQ(manager->uiSFX[static_cast<std::size_t>(SoundUI::SFX_UI_RANK)], custom);
    // Wiring one slot does not stop the others from being loaded from their paths.
    EXPECT_EQ(manager->uiSFX[static_cast<std::size_t>(SoundUI::SFX_UI_WIN)],
              audio_test::ClipOf(SoundUI::SFX_UI_WIN));
}

TEST_F(SoundManagerTest, MuteUnmuteAndStopReachTheSource) {
    SoundManager* manager = AddManager();
    Step();
    manager->OnPlaySoundUI(SoundUI::SFX_UI_LOSE, 1);
    manager->MuteAllSound();
    EXPECT_EQ(Now(), 0.0f);
    manager->UnMuteAllSound();
    EXPECT_NEAR(Now(), LevelOf(SoundUI::SFX_UI_LOSE), audio_test::kHeardWithin);
    manager->StopAllSound();
    EXPECT_FALSE(manager->audioFX->isPlaying());
}

TEST_F(SoundManagerTest, EverySoundIsCaughtOffTheMainThread) {
    SoundManager* sounds = AddManager();
    Step();
    testing_support::ExpectCaughtOffMainThread({
        {"OnPlaySoundUI", [sounds] { sounds->OnPlaySoundUI(SoundUI::SFX_UI_BUTTON); }},
        {"OnPlaySoundGamePlay", [sounds] { sounds->OnPlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_DIE); }},
        {"SetAudioActive", [sounds] { sounds->SetAudioActive(); }},
        {"StopAllSound", [sounds] { sounds->StopAllSound(); }},
        {"MuteAllSound", [sounds] { sounds->MuteAllSound(); }},
        {"UnMuteAllSound", [sounds] { sounds->UnMuteAllSound(); }},
        {"PlaySoundUI", [] { SoundManager::PlaySoundUI(SoundUI::SFX_UI_BUTTON); }},
        {"PlaySoundGamePlay", [] { SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_DIE); }},
    });
}

}  // namespace
