#include "audio/sound_manager.h"

#include "audio/audio_source_setup.h"
#include "framework/load_resource_controller.h"
#include "platform/core/assert.h"
#include "platform/core/object.h"
#include "save/setting_save_load_data.h"

namespace game::audio {
namespace {

// The table's clip for a member, or none for NONE and values outside the enumeration.
template <class Table, class Sound>
std::shared_ptr<platform::AudioClip> ClipOf(const Table& table, Sound sound) {
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(sound));
    // The sign is tested on the original value, so NONE (-1) is refused whatever its unsigned
    // conversion gives. An empty slot also comes back as null, and callers treat both alike.
    if (static_cast<std::int32_t>(sound) < 0 || index >= table.size()) return nullptr;
    return table[index];
}

}  // namespace

void SoundManager::OnPlaySoundUI(SoundUI playSoundType, float volume) {
    LE_ASSERT_MAIN_THREAD();
    auto clip = ClipOf(uiSFX, playSoundType);
    if (!clip || !audioFX) return;
    audioFX->SetVolume(volume);
    audioFX->PlayOneShot(std::move(clip));
}

void SoundManager::OnPlaySoundGamePlay(SoundGamePlay playSoundType, float volume) {
    LE_ASSERT_MAIN_THREAD();
    auto clip = ClipOf(gameplaySFX, playSoundType);
    if (!clip || !audioFX) return;
    audioFX->SetVolume(volume);
    audioFX->PlayOneShot(std::move(clip));
}

void SoundManager::SetAudioActive() {
    LE_ASSERT_MAIN_THREAD();
    if (!audioFX) return;
    const save::SettingSaveLoadData settings;
    audioFX->SetMute(!settings.GetSound());
}

void SoundManager::StopAllSound() {
    LE_ASSERT_MAIN_THREAD();
    if (audioFX) audioFX->Stop();
}

void SoundManager::MuteAllSound() {
    LE_ASSERT_MAIN_THREAD();
    if (audioFX) audioFX->SetMute(true);
}

void SoundManager::UnMuteAllSound() {
    LE_ASSERT_MAIN_THREAD();
    if (audioFX) audioFX->SetMute(false);
}

void SoundManager::PlaySoundUI(SoundUI playSoundType, float volume) {
    LE_ASSERT_MAIN_THREAD();
    if (instance) instance->OnPlaySoundUI(playSoundType, volume);
}

void SoundManager::PlaySoundGamePlay(SoundGamePlay playSoundType, float volume) {
    LE_ASSERT_MAIN_THREAD();
    if (instance) instance->OnPlaySoundGamePlay(playSoundType, volume);
}

void SoundManager::OnCreate() {
    if (!audioFX) audioFX = OwnAudioSource(*this);
    for (const auto& [member, name] : kSoundUINames) {
        auto& clip = uiSFX[static_cast<std::size_t>(member)];
        // A clip set by the scene wins. The member value is a valid index because the tables are
        // sized from the same name lists.
        if (!clip) clip = framework::LoadResourceController::GetSoundUI(member);
    }
    for (const auto& [member, name] : kSoundGamePlayNames) {
        auto& clip = gameplaySFX[static_cast<std::size_t>(member)];
        if (!clip) clip = framework::LoadResourceController::GetSoundGamePlay(member);
    }
}

void SoundManager::OnStart() {
    if (!instance.ClaimOrDestroy(*this)) return;
    SetAudioActive();
}

}  // namespace game::audio
