#pragma once
// Small clips registered at the sound paths in place of the synthesized ones: each effect holds a
// constant level of its own, so the mixer's output tells which effects sound and how loud.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/music_type.h"
#include "audio/sound_game_play.h"
#include "audio/sound_ui.h"
#include "framework/path_utils.h"
#include "framework/string_utils.h"
#include "platform/audio/audio.h"
#include "platform/core/resources.h"

namespace audio_test {

constexpr float kClipSeconds = 0.5f;
constexpr float kMusicSeconds = 4;
constexpr float kMusicLevel = 0.5f;
// Clips keep 16 bits: what two of them sum to comes back within a step of the floats they were made of.
constexpr float kHeardWithin = 2 * platform::AudioClip::kStep;

inline float LevelOf(game::audio::SoundUI sound) {
    return 0.1f * (static_cast<float>(sound) + 1);
}
inline float LevelOf(game::audio::SoundGamePlay sound) {
    return 0.05f * (static_cast<float>(sound) + 1);
}

inline std::shared_ptr<platform::AudioClip> ConstantClip(float level, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * platform::AudioMixer::kSampleRate);
    return std::make_shared<platform::AudioClip>(std::vector<float>(frames, level), 1,
                                                 platform::AudioMixer::kSampleRate);
}

// The resource loader keeps what it loaded for the whole process, so every test registers the very
// same clip objects.
template <class Sound>
std::shared_ptr<platform::AudioClip> ClipOf(Sound sound) {
    static std::vector<std::shared_ptr<platform::AudioClip>> clips;
    const auto index = static_cast<std::size_t>(sound);
    if (clips.size() <= index) clips.resize(index + 1);
    if (!clips[index]) clips[index] = ConstantClip(LevelOf(sound), kClipSeconds);
    return clips[index];
}

inline std::shared_ptr<platform::AudioClip> MusicClip() {
    static const auto clip = ConstantClip(kMusicLevel, kMusicSeconds);
    return clip;
}

inline std::string PathOf(std::string_view pattern, std::string_view memberName) {
    return fmt::format(fmt::runtime(pattern), game::framework::ToLowerAscii(memberName));
}

inline void RegisterTestClips() {
    using platform::Resources;
    for (const auto& [member, name] : game::audio::kSoundUINames)
        Resources::Register(PathOf(game::framework::PathUtils::soundUIPath, name),
                            [member = member] { return ClipOf(member); });
    for (const auto& [member, name] : game::audio::kSoundGamePlayNames)
        Resources::Register(PathOf(game::framework::PathUtils::soundGamePlayPath, name),
                            [member = member] { return ClipOf(member); });
    Resources::Register(PathOf(game::framework::PathUtils::musicPath, "M_BACKGROUND"),
                        [] { return MusicClip(); });
}

// The left channel of the next `frames` frames of the mix, as a device would receive it.
inline std::vector<float> PullLeft(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * platform::AudioMixer::kChannels);
    platform::AudioMixer::Mix(out.data(), frames);
    std::vector<float> left(frames);
    for (int i = 0; i < frames; ++i)
        left[i] = out[static_cast<std::size_t>(i) * platform::AudioMixer::kChannels];
    return left;
}

}  // namespace audio_test
