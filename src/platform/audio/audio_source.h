#pragma once
// AudioSource: a component that plays clips through the AudioMixer.
//
// Its own clip plays with Play (looping if asked); any number of one-shots overlap on top of it.
// Volume and mute apply at once to everything sounding on the source, one-shots included, and a
// muted source goes on playing silently, so unmuting resumes it where it has got to. Playback runs
// on real time: the game's time scale neither slows nor stops it. Disabling or destroying the
// source stops everything on it. Main thread only (the mixer reads the source's state on the audio
// thread under its lock).
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"

namespace platform {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops what Play started; one-shots go on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const;
    // Clamped to [0, 1]; anything that is not a number counts as 0.
    void SetVolume(float volume);
    bool mute() const;
    void SetMute(bool mute);
    bool loop() const;
    void SetLoop(bool loop);
    // Plays the clip whenever the source becomes live (off by default).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Starts the clip from its beginning (a playing clip restarts) and lifts a pause. Without a
    // clip nothing starts.
    void Play();
    // Plays `clip` once over whatever sounds, at `volumeScale` (0 or more) times the source's
    // volume. It never loops and restarts nothing. A missing clip plays nothing.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Stops the clip and every one-shot; the clip's position goes back to 0.
    void Stop();
    // Holds everything on the source where it is until UnPause (or Play).
    void Pause();
    void UnPause();

    // True while the clip or a one-shot is sounding, muted or not; false while paused.
    bool isPlaying() const;
    // The clip's playback position in seconds (0 when it is stopped).
    float time() const;
    // Moves the clip's position, clamped to the clip.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> clip_;
    bool playOnAwake_ = false;
    AudioChannel channel_;
};

}  // namespace platform
