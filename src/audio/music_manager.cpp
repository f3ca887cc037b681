#include "audio/music_manager.h"

#include "audio/audio_source_setup.h"
#include "audio/music_type.h"
#include "framework/load_resource_controller.h"
#include "platform/core/assert.h"
#include "platform/core/object.h"
#include "platform/time/time.h"
#include "save/setting_save_load_data.h"

namespace game::audio {
namespace {

// Below this volume a fading-out source is stopped.
constexpr float kSilentVolume = 0.01f;

// The volume a fade sets at counter `t`. A fade time of 0 would divide by zero: such a fade jumps
// straight to its end.
float FadeVolume(float t, float fadeTime, float endVolume) {
    // The counter is in seconds times volume. With a fade time of 2 and a top volume of 0.5 it
    // runs to 1, where 1 / 2 gives 0.5.
    return fadeTime > 0 ? t / fadeTime : endVolume;
}

}  // namespace

void MusicManager::OnPlayMusic(bool isLoop) {
    LE_ASSERT_MAIN_THREAD();
    if (!audioBG) return;
    audioBG->Stop();
    if (muteBGMusic) return;
    if (!backGroundMusic)
        backGroundMusic = framework::LoadResourceController::GetMusic(MusicType::M_BACKGROUND);
    audioBG->SetClip(backGroundMusic);
    audioBG->SetLoop(isLoop);
    audioBG->Play();
}

void MusicManager::SetAudioActive() {
    LE_ASSERT_MAIN_THREAD();
    if (!audioBG) return;
    const save::SettingSaveLoadData settings;
    audioBG->SetMute(!settings.GetMusic());
}

void MusicManager::SetVolume(float value) {
    LE_ASSERT_MAIN_THREAD();
    if (audioBG) audioBG->SetVolume(value);
}

void MusicManager::SetMusicByScene(framework::SceneName scene) {
    LE_ASSERT_MAIN_THREAD();
    if (scene == framework::SceneName::Menu) OnPlayMusic(true);
}

void MusicManager::StopBGMusic() {
    LE_ASSERT_MAIN_THREAD();
    if (audioBG) audioBG->Stop();
}

void MusicManager::PauseBGMusic() {
    LE_ASSERT_MAIN_THREAD();
    if (audioBG) audioBG->Pause();
}

void MusicManager::UnPauseBGMusic() {
    LE_ASSERT_MAIN_THREAD();
    if (audioBG) audioBG->UnPause();
}

void MusicManager::FadeSoundOn(platform::AudioSource* audioSrc, float fadeTime, float minVolume,
                               float maxVolume) {
    LE_ASSERT_MAIN_THREAD();
    if (!audioSrc) return;
    StartRoutine(FadeOn(audioSrc->RefAs<platform::AudioSource>(), fadeTime, minVolume, maxVolume));
}

void MusicManager::FadeSoundOff(platform::AudioSource* audioSrc, float fadeTime, float minVolume,
                                float maxVolume) {
    LE_ASSERT_MAIN_THREAD();
    if (!audioSrc) return;
    StartRoutine(FadeOff(audioSrc->RefAs<platform::AudioSource>(), fadeTime, minVolume, maxVolume));
}

platform::Routine MusicManager::FadeOn(platform::Ref<platform::AudioSource> audioSrc, float fadeTime,
                                       float minVolume, float maxVolume) {
    float t = minVolume;
    while (t < fadeTime * maxVolume) {
        co_await platform::NextFrame{};
        // A frame's step can carry the counter past its limit, so the last volume may end slightly
        // above maxVolume.
        t += platform::Time::deltaTime();
        if (audioSrc) audioSrc->SetVolume(FadeVolume(t, fadeTime, maxVolume));
    }
}

platform::Routine MusicManager::FadeOff(platform::Ref<platform::AudioSource> audioSrc, float fadeTime,
                                        float minVolume, float maxVolume) {
    float t = fadeTime * maxVolume;
    // minVolume is compared with the counter, not with the volume: a fade time of 2 and a
    // minVolume of 0.1 end the fade near volume 0.05.
    while (minVolume < t) {
        co_await platform::NextFrame{};
        t -= platform::Time::deltaTime();
        // A source destroyed meanwhile ends the fade; it is never touched once gone.
        if (!audioSrc) co_return;
        audioSrc->SetVolume(FadeVolume(t, fadeTime, 0));
        // The loop runs on after this stop until the counter reaches minVolume; a fade that ends
        // at a louder level leaves the source playing.
        if (audioSrc->volume() < kSilentVolume) audioSrc->Stop();
    }
}

void MusicManager::OnCreate() {
    if (!audioBG) audioBG = OwnAudioSource(*this);
}

void MusicManager::OnStart() {
    // A refused duplicate returns before it reads the settings or touches its source.
    if (!instance.ClaimOrDestroy(*this)) return;
    SetAudioActive();
}

}  // namespace game::audio
