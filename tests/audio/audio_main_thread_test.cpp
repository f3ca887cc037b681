// The sound and music managers play on the main thread's audio sources: a sound, a track or a
// switch from another thread is caught.
#include <gtest/gtest.h>

#include "audio/audio_test_clips.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "framework/scene_name.h"
#include "platform/core/object.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using game::audio::MusicManager;
using game::audio::SoundGamePlay;
using game::audio::SoundManager;
using game::audio::SoundUI;
using platform::GameObject;

class AudioMainThreadTest : public testing_support::EngineFixture {
protected:
    AudioMainThreadTest() { audio_test::RegisterTestClips(); }
};

TEST_F(AudioMainThreadTest, EverySoundAndTrackOperationIsCaughtOffTheMainThread) {
    auto* sounds = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    auto* music = GameObject::Create("MusicManager")->AddComponent<MusicManager>();
    Step();
    platform::AudioSource* track = music->audioBG;
    ASSERT_TRUE(track);
    testing_support::ExpectCaughtOffMainThread({
        {"SoundManager::OnPlaySoundUI", [sounds] { sounds->OnPlaySoundUI(SoundUI::SFX_UI_BUTTON); }},
        {"SoundManager::OnPlaySoundGamePlay",
         [sounds] { sounds->OnPlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_DIE); }},
        {"SoundManager::SetAudioActive", [sounds] { sounds->SetAudioActive(); }},
        {"SoundManager::StopAllSound", [sounds] { sounds->StopAllSound(); }},
        {"SoundManager::MuteAllSound", [sounds] { sounds->MuteAllSound(); }},
        {"SoundManager::UnMuteAllSound", [sounds] { sounds->UnMuteAllSound(); }},
        {"SoundManager::PlaySoundUI", [] { SoundManager::PlaySoundUI(SoundUI::SFX_UI_BUTTON); }},
        {"SoundManager::PlaySoundGamePlay", [] { SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_DIE); }},
        {"MusicManager::OnPlayMusic", [music] { music->OnPlayMusic(); }},
        {"MusicManager::SetAudioActive", [music] { music->SetAudioActive(); }},
        {"MusicManager::SetVolume", [music] { music->SetVolume(1); }},
        {"MusicManager::SetMusicByScene",
         [music] { music->SetMusicByScene(game::framework::SceneName::Menu); }},
        {"MusicManager::StopBGMusic", [music] { music->StopBGMusic(); }},
        {"MusicManager::PauseBGMusic", [music] { music->PauseBGMusic(); }},
        {"MusicManager::UnPauseBGMusic", [music] { music->UnPauseBGMusic(); }},
        {"MusicManager::FadeSoundOn", [music, track] { music->FadeSoundOn(track, 1, 0, 1); }},
        {"MusicManager::FadeSoundOff", [music, track] { music->FadeSoundOff(track, 1, 0, 1); }},
    });
}

}  // namespace
