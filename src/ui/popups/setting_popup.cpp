#include "ui/popups/setting_popup.h"

#include <string>

#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "audio/vibrator.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_text.h"
#include "ui/base/button_change_sprite.h"
#include "ui/base/button_sound.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;

// Does nothing when the toggle or its inner button is missing, so a layout may leave a switch out.
void AddClick(const platform::Ref<ButtonChangeSprite>& toggle, std::function<void()> action) {
    if (toggle && toggle->button) toggle->button->onClick.AddListener(std::move(action));
}

}  // namespace

void SettingPopup::OnCreate() {
    MessageSystem::StartListening(MessageKey::Popup::ShowSettingPopup,
                                  Listener::Of(this, &SettingPopup::Show));
    MessageSystem::StartListening(MessageKey::Popup::HideSettingPopup, Listener::Of(this, &PopupBase::Hide));
    // Must come before InitButton, which reads the record through the optional to draw the
    // switches.
    settingSaveLoadData.emplace();
    InitButton();
    if (txtVersion) txtVersion->SetText(std::string("Version ") + LE_VERSION);
}

void SettingPopup::OnDisable() {
    // Names the same keys, object and methods as OnCreate, since the listeners are built anew here
    // rather than kept.
    MessageSystem::StopListening(MessageKey::Popup::ShowSettingPopup,
                                 Listener::Of(this, &SettingPopup::Show));
    MessageSystem::StopListening(MessageKey::Popup::HideSettingPopup, Listener::Of(this, &PopupBase::Hide));
    PopupBase::OnDisable();
}

void SettingPopup::InitButton() {
    if (soundButton) soundButton->InitOrUpdateView(settingSaveLoadData->GetSound());
    if (musicButton) musicButton->InitOrUpdateView(settingSaveLoadData->GetMusic());
    if (vibraButton) vibraButton->InitOrUpdateView(settingSaveLoadData->GetVibra());
    AddClick(soundButton, [this] { OnClickSound(); });
    AddClick(musicButton, [this] { OnClickMusic(); });
    AddClick(vibraButton, [this] { OnClickVibra(); });
    if (closeButton) closeButton->onClick.AddListener([this] { OnClickHide(); });
}

void SettingPopup::Show() {
    PopupBase::Show();
    if (auto* manager = framework::GameManager::Instance()) manager->state = framework::GameState::Setting;
}

void SettingPopup::OnClickSound() {
    LE_ASSERT_MAIN_THREAD();
    const bool switchingOn = !settingSaveLoadData->GetSound();
    // Turning sound off clicks, and the click is muted at once with everything else on the source.
    // Turning it on is silent: no click, and what went on sounding muted (the click of switching
    // off, say) stops rather than bursting in halfway.
    if (!switchingOn)
        PlayButtonSound();
    else if (audio::SoundManager::instance)
        audio::SoundManager::instance->StopAllSound();
    settingSaveLoadData->SetSound(switchingOn);
    if (audio::SoundManager::instance) audio::SoundManager::instance->SetAudioActive();
    if (soundButton) soundButton->InitOrUpdateView(settingSaveLoadData->GetSound());
}

void SettingPopup::OnClickMusic() {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    settingSaveLoadData->SetMusic(!settingSaveLoadData->GetMusic());
    if (audio::MusicManager::instance) audio::MusicManager::instance->SetAudioActive();
    if (musicButton) musicButton->InitOrUpdateView(settingSaveLoadData->GetMusic());
}

void SettingPopup::OnClickVibra() {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    settingSaveLoadData->SetVibra(!settingSaveLoadData->GetVibra());
    if (!settingSaveLoadData->GetVibra()) audio::Vibrator::Stop();
    if (vibraButton) vibraButton->InitOrUpdateView(settingSaveLoadData->GetVibra());
}

void SettingPopup::OnClickHide() {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    // The base Hide lets go of the pause this popup holds in a run.
    MessageSystem::TriggerEvent(MessageKey::Popup::HideSettingPopup);
}

}  // namespace game::ui
