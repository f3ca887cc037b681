#include "ui/popups/choose_start_popup.h"

#include <string>

#include "audio/sound_manager.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_text.h"
#include "playfield/player/player.h"
#include "rules/game_constant.h"
#include "services/master_control.h"
#include "ui/base/button_sound.h"
#include "ui/tutorial/tutorial.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;
using rules::GameConstant;
}  // namespace

void ChooseStartPopup::OnCreate() {
    PopupBase::OnCreate();
    if (closeButton) closeButton->onClick.AddListener([this] { OnClickHide(); });
    if (tryButton) tryButton->onClick.AddListener([this] { OnClickTry(); });
    MessageSystem::StartListening(MessageKey::Popup::ShowLevelStartPopup,
                                  Listener::Of(this, &ChooseStartPopup::Show));
}

void ChooseStartPopup::OnStart() {
    PopupBase::OnStart();
    if (effect) EffectRotation(*effect);
    DrawOffer();
}

void ChooseStartPopup::OnDisable() {
    PopupBase::OnDisable();
    MessageSystem::StopListening(MessageKey::Popup::ShowLevelStartPopup,
                                 Listener::Of(this, &ChooseStartPopup::Show));
}

void ChooseStartPopup::DrawOffer() {
    const auto& levels = GameConstant::levelStartAds;
    level = levels[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(levels.size())))];
    if (txtlevel) txtlevel->SetText("lv " + std::to_string(level));
    if (avatarCharacter) {
        avatarCharacter->SetSkin(GameConstant::GetSkin(level - 1));
        avatarCharacter->SetToSetupPose();
        avatarCharacter->SetAnimation(0, GameConstant::GetSkinName(level - 1, "idle"), true);
    }
}

void ChooseStartPopup::Show() {
    PopupBase::Show();
    if (auto* manager = framework::GameManager::Instance()) manager->state = framework::GameState::Start;
    DelayToShowNoThanksButton();
}

void ChooseStartPopup::OnClickTry() {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    auto* services = services::MasterControl::Instance();
    if (!services) return;
    services->ShowRewardedAd([start = WhileShown([this] { Hide(); })](bool rewarded) {
        if (rewarded) start();
    });
}

void ChooseStartPopup::OnClickHide() {
    LE_ASSERT_MAIN_THREAD();
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_NOTHANKS, kNoThanksVolume);
    level = kFirstLevel;
    Hide();
}

void ChooseStartPopup::Hide() {
    // A second way out of the same opening (no thanks while a reward is on its way) starts nothing.
    if (!IsShown()) return;
    PopupBase::Hide();  // lets go of the pause
    if (playfield::Player::instance) playfield::Player::instance->InitPlayer(level - 1);
    if (Tutorial::instance) Tutorial::instance->ShowTutorial();
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_STARTGAME, kStartGameVolume);
}

}  // namespace game::ui
