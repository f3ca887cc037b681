#include "ui/popups/lose_popup.h"

#include "audio/sound_manager.h"
#include "audio/sound_ui.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/ui/button.h"
#include "platform/ui/skeleton_graphic.h"
#include "playfield/player/player.h"
#include "services/master_control.h"
#include "ui/base/button_sound.h"
#include "ui/hud/gameplay_ui.h"
#include "ui/popups/creature_portrait.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;

void SetGameState(framework::GameState state) {
    if (auto* manager = framework::GameManager::Instance()) manager->state = state;
}

void ReturnCoinPanel() {
    if (GameplayUI::instance) GameplayUI::instance->ReturnCoinPanelParent();
}

}  // namespace

void LosePopup::OnCreate() {
    PopupBase::OnCreate();
    if (continueButton) continueButton->onClick.AddListener([this] { OnClickContinue(); });
    if (closeButton)
        closeButton->onClick.AddListener([this] {
            audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_NOTHANKS, kNoThanksVolume);
            Hide();
        });
    MessageSystem::StartListening(MessageKey::Popup::ShowLosePopup, Listener::Of(this, &LosePopup::Show));
    // This message reaches the declining Hide, so sending it also opens the result popup; it is no
    // way to close the popup quietly.
    MessageSystem::StartListening(MessageKey::Popup::HideLosePopup, Listener::Of(this, &LosePopup::Hide));
}

void LosePopup::OnDisable() {
    PopupBase::OnDisable();
    MessageSystem::StopListening(MessageKey::Popup::ShowLosePopup, Listener::Of(this, &LosePopup::Show));
    MessageSystem::StopListening(MessageKey::Popup::HideLosePopup, Listener::Of(this, &LosePopup::Hide));
}

void LosePopup::Show() {
    PopupBase::Show();  // holds the pause
    SetGameState(framework::GameState::Lose);
    DelayToShowNoThanksButton();
    if (GameplayUI::instance && parent) GameplayUI::instance->SetNewParentCoinPanel(parent->transform());
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_LOSE, kLoseVolume);
    // The last argument keeps the death from looping: it plays once, unlike the idle portraits of
    // the other popups.
    if (avatarCharacter && playfield::Player::instance)
        ShowCreaturePortrait(*avatarCharacter, playfield::Player::instance->Level(), "die", false);
}

void LosePopup::OnClickContinue() {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    auto* services = services::MasterControl::Instance();
    if (!services) return;
    auto reward = WhileShown([this] { OnReward(); });
    services->ShowRewardedAd([reward = std::move(reward)](bool rewarded) {
        if (rewarded) reward();
    });
}

void LosePopup::OnReward() {
    LE_ASSERT_MAIN_THREAD();
    if (!IsShown()) return;
    // The base Hide hides the content, sets the state back to None, gives the creature its drag
    // back and lets go of the pause; the game resumes unless another pausing popup is still open.
    PopupBase::Hide();
    ReturnCoinPanel();
    if (playfield::Player::instance) playfield::Player::instance->PlayerRevive();
}

void LosePopup::Hide() {
    if (!IsShown()) return;
    PopupBase::Hide();
    // Has to come before the message: the result popup borrows the same panel in its Show, and a
    // later return would take it away again.
    ReturnCoinPanel();
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowResultPopup);
}

}  // namespace game::ui
