#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/engine_reset.h"

namespace platform {
namespace {

struct MixerState {
    std::mutex mutex;
    std::vector<AudioChannel*> channels;  // in the order the sources were made
    double pendingFrames = 0;             // the part of a frame Advance has not moved yet
    std::atomic<bool> deviceOpen{false};
};

MixerState& State() {
    static MixerState state;
    return state;
}

// Moves a voice on by `frames` of its clip; false once a voice that does not loop has ended.
bool Skip(AudioVoice& voice, bool loop, double frames) {
    const double length = voice.clip->frameCount();
    voice.position += frames;
    if (voice.position < length) return true;
    if (!loop || length <= 0) return false;
    voice.position = std::fmod(voice.position, length);
    return true;
}

// Adds `frames` output frames of a voice into `out` at `gain` (linear interpolation between the
// clip's frames, so clips at any frequency play at their own speed); false once it has ended.
bool Render(AudioVoice& voice, bool loop, float gain, float* out, int frames) {
    const AudioClip& clip = *voice.clip;
    const double step = static_cast<double>(clip.frequency()) / AudioMixer::kSampleRate;
    if (out == nullptr || gain <= 0) return Skip(voice, loop, step * frames);

    const double length = clip.frameCount();
    const int last = clip.frameCount() - 1;
    for (int i = 0; i < frames; ++i) {
        if (voice.position >= length) {
            if (!loop || length <= 0) return false;
            voice.position = std::fmod(voice.position, length);
        }
        const int index = static_cast<int>(voice.position);
        const float fraction = static_cast<float>(voice.position - index);
        const int next = index < last ? index + 1 : (loop ? 0 : index);
        for (int c = 0; c < AudioMixer::kChannels; ++c) {
            const float a = clip.Sample(index, c);
            const float b = clip.Sample(next, c);
            out[i * AudioMixer::kChannels + c] += (a + (b - a) * fraction) * gain;
        }
        voice.position += step;
    }
    return Skip(voice, loop, 0);
}

// Plays (or, with no `out`, only moves on) everything on a channel for `frames` output frames.
void RunChannel(AudioChannel& channel, float* out, int frames) {
    if (channel.paused) return;
    const float gain = channel.mute ? 0.0f : channel.volume;
    if (channel.playing && channel.main.clip) {
        if (!Render(channel.main, channel.loop, gain, out, frames)) {
            channel.playing = false;
            channel.main.position = 0;
        }
    }
    std::erase_if(channel.oneShots, [&](AudioVoice& voice) {
        return !Render(voice, false, gain * voice.volumeScale, out, frames);
    });
}

}  // namespace

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * kChannels, 0.0f);
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (AudioChannel* channel : state.channels) RunChannel(*channel, out, frames);
    std::for_each(out, out + static_cast<std::size_t>(frames) * kChannels,
                  [](float& sample) { sample = std::clamp(sample, -1.0f, 1.0f); });
}

void AudioMixer::Advance(float seconds) {
    auto& state = State();
    if (state.deviceOpen || !(seconds > 0)) return;
    std::lock_guard lock(state.mutex);
    const double wanted = state.pendingFrames + static_cast<double>(seconds) * kSampleRate;
    const int frames = static_cast<int>(std::floor(wanted));
    state.pendingFrames = wanted - frames;
    if (frames == 0) return;
    for (AudioChannel* channel : state.channels) RunChannel(*channel, nullptr, frames);
}

void AudioMixer::SetDeviceOpen(bool open) {
    State().deviceOpen = open;
}

bool AudioMixer::deviceOpen() {
    return State().deviceOpen;
}

void AudioMixer::Attach(AudioChannel& channel) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.channels.push_back(&channel);
}

void AudioMixer::Detach(AudioChannel& channel) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.channels, &channel);
}

std::unique_lock<std::mutex> AudioMixer::Lock() {
    return std::unique_lock(State().mutex);
}

std::size_t AudioMixer::channelCount() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.channels.size();
}

void AudioMixer::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.pendingFrames = 0;
}

const ResetRegistration kReset{ResetStage::ClearState, &AudioMixer::Reset};

}  // namespace platform
