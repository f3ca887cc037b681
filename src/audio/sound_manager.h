#pragma once
// SoundManager: plays the game's short effects by identifier, as overlapping one-shots on one
// audio source (audioFX), and follows the saved sound switch by muting that source. A muted source
// still plays, silently, so switching sound back on makes the next effects audible at once.
//
// When created it takes the audio source of its own object (adding one when there is none) unless
// the scene wired one, and fills every clip the scene left empty from the sound's resource path.
// When first enabled it registers as `instance`; a second manager destroys its own object instead.
// Main thread only.
#include <array>
#include <memory>

#include "audio/sound_game_play.h"
#include "audio/sound_ui.h"
#include "framework/scene_instance.h"
#include "platform/audio/audio.h"
#include "platform/core/component.h"

namespace game::audio {

class SoundManager : public platform::Component {
public:
    static constexpr float kDefaultVolume = 0.5f;

    // The registered manager; none until one is first enabled and once it is destroyed.
    static inline framework::SceneInstance<SoundManager> instance;

    // The one source every effect plays on.
    platform::AudioSource* audioFX = nullptr;
    // The clip of each member, indexed by the member's value.
    std::array<std::shared_ptr<platform::AudioClip>, kSoundUINames.size()> uiSFX;
    std::array<std::shared_ptr<platform::AudioClip>, kSoundGamePlayNames.size()> gameplaySFX;

    // Sets the source's volume to `volume` (which also changes effects still sounding on it) and
    // starts the member's clip as a one-shot. NONE, or a value outside the enumeration, does nothing.
    void OnPlaySoundUI(SoundUI playSoundType, float volume = kDefaultVolume);
    void OnPlaySoundGamePlay(SoundGamePlay playSoundType, float volume = kDefaultVolume);
    // Mutes the source exactly when the saved settings have sound off (read afresh each call).
    void SetAudioActive();
    void StopAllSound();
    void MuteAllSound();
    void UnMuteAllSound();

    // The same as the operations above on `instance`; nothing when no manager is registered, so
    // callers need no check of their own.
    static void PlaySoundUI(SoundUI playSoundType, float volume = kDefaultVolume);
    static void PlaySoundGamePlay(SoundGamePlay playSoundType, float volume = kDefaultVolume);

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game::audio
