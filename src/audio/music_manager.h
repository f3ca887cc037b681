#pragma once
// MusicManager: plays the one looping background track on its own audio source (audioBG) and
// follows the saved music switch by muting that source. A muted track keeps playing silently, so
// switching music back on makes it audible where it has got to. Playback runs on real time; only
// the fades below follow the game's scaled time.
//
// When created it takes the audio source of its own object (adding one when there is none) unless
// the scene wired one. If the scene set no track, the first OnPlayMusic loads it from its resource
// path: the track is long to make, and nothing needs it before it first plays. When first enabled
// it registers as `instance`; a second manager destroys its own object instead.
// Main thread only.
#include <memory>

#include "framework/scene_instance.h"
#include "framework/scene_name.h"
#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/time/routine.h"

namespace game::audio {

class MusicManager : public platform::Component {
public:
    // The registered manager; none until one is first enabled and once it is destroyed.
    static inline framework::SceneInstance<MusicManager> instance;

    platform::AudioSource* audioBG = nullptr;
    std::shared_ptr<platform::AudioClip> backGroundMusic;
    // When set, OnPlayMusic never starts the track.
    bool muteBGMusic = false;

    // Stops the track and, unless muteBGMusic, plays backGroundMusic (loaded now if none) from its
    // start.
    void OnPlayMusic(bool isLoop = true);
    // Mutes the source exactly when the saved settings have music off (read afresh each call).
    void SetAudioActive();
    void SetVolume(float value);
    // Starts the track for the home screen; other scenes keep what plays.
    void SetMusicByScene(framework::SceneName scene);
    void StopBGMusic();
    void PauseBGMusic();
    void UnPauseBGMusic();

    // Ramps `audioSrc`'s volume up to `maxVolume` over fadeTime × maxVolume seconds of scaled time,
    // starting from minVolume / fadeTime; a source destroyed meanwhile is left alone.
    void FadeSoundOn(platform::AudioSource* audioSrc, float fadeTime, float minVolume, float maxVolume);
    // Ramps `audioSrc`'s volume down from maxVolume the same way and stops it once it is nearly
    // silent; a source destroyed meanwhile ends the fade.
    void FadeSoundOff(platform::AudioSource* audioSrc, float fadeTime, float minVolume, float maxVolume);

    void OnCreate() override;
    void OnStart() override;

private:
    platform::Routine FadeOn(platform::Ref<platform::AudioSource> audioSrc, float fadeTime, float minVolume,
                             float maxVolume);
    platform::Routine FadeOff(platform::Ref<platform::AudioSource> audioSrc, float fadeTime, float minVolume,
                              float maxVolume);
};

}  // namespace game::audio
