#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/core/assert.h"

namespace platform {

AudioSource::AudioSource() {
    AudioMixer::Attach(channel_);
}

AudioSource::~AudioSource() {
    AudioMixer::Detach(channel_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    LE_ASSERT_MAIN_THREAD();
    if (clip == clip_) return;
    auto lock = AudioMixer::Lock();
    clip_ = std::move(clip);
    channel_.main = {clip_, 0, 1};
    channel_.playing = false;
}

float AudioSource::volume() const {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    return channel_.volume;
}

void AudioSource::SetVolume(float volume) {
    LE_ASSERT_MAIN_THREAD();
    const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    auto lock = AudioMixer::Lock();
    channel_.volume = clamped;
}

bool AudioSource::mute() const {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    return channel_.mute;
}

void AudioSource::SetMute(bool mute) {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    channel_.mute = mute;
}

bool AudioSource::loop() const {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    return channel_.loop;
}

void AudioSource::SetLoop(bool loop) {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    channel_.loop = loop;
}

void AudioSource::Play() {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    channel_.paused = false;
    channel_.main.position = 0;
    channel_.playing = clip_ != nullptr;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    LE_ASSERT_MAIN_THREAD();
    if (!clip) return;
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    auto lock = AudioMixer::Lock();
    channel_.oneShots.push_back({std::move(clip), 0, scale});
}

void AudioSource::Stop() {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    channel_.playing = false;
    channel_.paused = false;
    channel_.main.position = 0;
    channel_.oneShots.clear();
}

void AudioSource::Pause() {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    channel_.paused = true;
}

void AudioSource::UnPause() {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    channel_.paused = false;
}

bool AudioSource::isPlaying() const {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    return !channel_.paused && (channel_.playing || !channel_.oneShots.empty());
}

float AudioSource::time() const {
    LE_ASSERT_MAIN_THREAD();
    auto lock = AudioMixer::Lock();
    if (!clip_) return 0;
    return static_cast<float>(channel_.main.position / clip_->frequency());
}

void AudioSource::SetTime(float seconds) {
    LE_ASSERT_MAIN_THREAD();
    if (!clip_) return;
    const double frames = std::isnan(seconds) ? 0.0 : static_cast<double>(seconds) * clip_->frequency();
    auto lock = AudioMixer::Lock();
    channel_.main.position = std::clamp(frames, 0.0, std::max(0.0, clip_->frameCount() - 1.0));
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace platform
