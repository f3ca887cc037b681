#include "content/sounds/register_sounds.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/music_type.h"
#include "content/preparation/made_once.h"
#include "content/sounds/background_music.h"
#include "content/sounds/sound_effects.h"
#include "framework/path_utils.h"
#include "framework/string_utils.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/engine_reset.h"
#include "platform/core/resources.h"

namespace content::sounds {
namespace {

using ClipSlot = preparation::MadeOnce<platform::AudioClip>;

// Synthesized clips by path. Clips never change once made, so one copy serves every registration
// and every run of the engine in this process.
std::shared_ptr<ClipSlot> Slot(const std::string& path, ClipSlot::Maker make) {
    static std::map<std::string, std::shared_ptr<ClipSlot>, std::less<>> slots;
    auto& slot = slots[path];
    // The maker counts only on the first call for a path; later ones are dropped.
    if (!slot) slot = std::make_shared<ClipSlot>(std::move(make));
    return slot;
}

template <class Sound>
std::string PathOf(std::string_view pattern, Sound sound) {
    return fmt::format(fmt::runtime(pattern), game::framework::ToLowerAscii(ToString(sound)));
}

std::string MusicPath() {
    return PathOf(game::framework::PathUtils::musicPath, game::audio::MusicType::M_BACKGROUND);
}

std::shared_ptr<ClipSlot> MusicSlot() {
    return Slot(MusicPath(), MakeBackgroundMusic);
}

std::vector<std::pair<std::string, std::shared_ptr<ClipSlot>>> EffectSlots() {
    std::vector<std::pair<std::string, std::shared_ptr<ClipSlot>>> all;
    for (const auto& [member, name] : game::audio::kSoundUINames) {
        const std::string path = PathOf(game::framework::PathUtils::soundUIPath, member);
        all.emplace_back(path,
                         Slot(path, [member = member](platform::StopToken) { return MakeSoundUI(member); }));
    }
    for (const auto& [member, name] : game::audio::kSoundGamePlayNames) {
        const std::string path = PathOf(game::framework::PathUtils::soundGamePlayPath, member);
        all.emplace_back(
            path, Slot(path, [member = member](platform::StopToken) { return MakeSoundGamePlay(member); }));
    }
    return all;
}

void Prepare(preparation::PreparationQueue& queue, std::shared_ptr<ClipSlot> slot) {
    queue.Add([slot = std::move(slot)](platform::StopToken stop) { slot->Get(stop); });
}

// Whether the registration in force is the silent one; it goes with the store's registrations.
bool& RegisteredUnheard() {
    static bool unheard = false;
    return unheard;
}
const platform::ResetRegistration kReset{platform::ResetStage::ClearState,
                                         [] { RegisteredUnheard() = false; }};

// What every sound is where nothing can hear it: a tenth of a second of silence, made once.
std::shared_ptr<platform::AudioClip> Silence() {
    constexpr int kFrames = platform::AudioMixer::kSampleRate / 10;
    static const auto silence = std::make_shared<platform::AudioClip>(
        std::vector<float>(kFrames), 1, platform::AudioMixer::kSampleRate, "silence");
    return silence;
}

}  // namespace

void RegisterSounds(Hearing hearing) {
    auto slots = EffectSlots();
    slots.emplace_back(MusicPath(), MusicSlot());
    RegisteredUnheard() = hearing == Hearing::Unheard;
    for (auto& [path, slot] : slots) {
        if (RegisteredUnheard())
            platform::Resources::Register(path, [] { return Silence(); });
        else
            platform::Resources::Register(path, [slot = slot] { return slot->Get(); });
    }
}

void PrepareBackgroundMusic(preparation::PreparationQueue& queue) {
    Prepare(queue, MusicSlot());
}

void PrepareSoundEffects(preparation::PreparationQueue& queue) {
    for (auto& [path, slot] : EffectSlots()) Prepare(queue, slot);
}

bool IsBackgroundMusicMade() {
    // Works before `RegisterSounds` too: the lookup then adds a slot whose clip is not made yet.
    return MusicSlot()->IsMade();
}

bool IsBackgroundMusicReady() {
    return RegisteredUnheard() || IsBackgroundMusicMade();
}

}  // namespace content::sounds
