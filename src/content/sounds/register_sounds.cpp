#include "content/sounds/register_sounds.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "audio/music_type.h"
#include "content/sounds/background_music.h"
#include "content/sounds/sound_effects.h"
#include "framework/path_utils.h"
#include "framework/string_utils.h"
#include "platform/resources.h"

namespace content::sounds {
namespace {

using Maker = std::function<std::shared_ptr<platform::AudioClip>()>;

// Synthesized clips by path. Clips never change once made, so one copy serves every registration.
std::shared_ptr<platform::AudioClip> Cached(const std::string& path, const Maker& make) {
    static std::map<std::string, std::shared_ptr<platform::AudioClip>, std::less<>> clips;
    auto& clip = clips[path];
    if (!clip) clip = make();
    return clip;
}

void RegisterClip(const std::string& path, Maker make) {
    platform::Resources::Register(path, [path, make = std::move(make)] { return Cached(path, make); });
}

template <class Sound>
std::string PathOf(std::string_view pattern, Sound sound) {
    return fmt::format(fmt::runtime(pattern), game::framework::ToLowerAscii(ToString(sound)));
}

}  // namespace

void RegisterSounds() {
    for (const auto& [member, name] : game::audio::kSoundUINames)
        RegisterClip(PathOf(game::framework::PathUtils::soundUIPath, member),
                     [member = member] { return MakeSoundUI(member); });
    for (const auto& [member, name] : game::audio::kSoundGamePlayNames)
        RegisterClip(PathOf(game::framework::PathUtils::soundGamePlayPath, member),
                     [member = member] { return MakeSoundGamePlay(member); });
    RegisterClip(PathOf(game::framework::PathUtils::musicPath, game::audio::MusicType::M_BACKGROUND),
                 MakeBackgroundMusic);
}

}  // namespace content::sounds
