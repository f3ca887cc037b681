#include "ui/screens/menu_ui.h"

#include "audio/music_manager.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "platform/tween/tween_sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_tweens.h"
#include "save/player_save_load_data.h"
#include "ui/base/button_sound.h"

namespace game::ui {
namespace {
using framework::MessageKey;
using framework::MessageSystem;
}  // namespace

std::string MenuUI::VersionText() {
    return std::string("Version ") + LE_VERSION;
}

void MenuUI::OnCreate() {
    UIBase::OnCreate();
    PlayLogoAnimation();
    InitButton();
    if (txtVersion) txtVersion->SetText(VersionText());
}

void MenuUI::OnStart() {
    if (auto* manager = framework::GameManager::Instance()) manager->state = framework::GameState::Home;
    // Only the volume is set here; starting the track is left to others.
    if (audio::MusicManager::instance) audio::MusicManager::instance->SetVolume(kMusicVolume);
    if (coinText) platform::ui::Tweens::Counter(*coinText, 0, save::PlayerSaveLoadData().GetCoins(), 0);
}

void MenuUI::OnDisable() {
    doPlayLogoAnimation.Kill();
}

void MenuUI::PlayLogoAnimation() {
    // Init can call this again while an entrance still runs; without the kill, the older sequence
    // would switch the logo to idle in the middle of the new entrance.
    doPlayLogoAnimation.Kill();
    if (!logo) return;
    platform::ui::SkeletonGraphic& view = *logo;
    // The entrance plays once on track 0, and after 0.8 seconds the looping idle replaces it on
    // the same track. The wait is a fixed time, not the animation's end, so kLogoEntranceSeconds
    // has to follow the length of the entrance.
    doPlayLogoAnimation = platform::Sequence::Create()
                              .AppendCallback([&view] { view.SetAnimation(0, kLogoEntrance, false); })
                              .AppendInterval(kLogoEntranceSeconds)
                              .AppendCallback([&view] { view.SetAnimation(0, kLogoIdle, true); })
                              .SetTarget(logo);
}

void MenuUI::InitButton() {
    if (buttonsWired_) return;  // wiring twice would run every action twice per click
    buttonsWired_ = true;
    if (startButton) startButton->onClick.AddListener([this] { OnClickPlay(); });
    if (settingButton) settingButton->onClick.AddListener([this] { OnClickSetting(); });
    if (rankButton) rankButton->onClick.AddListener([this] { OnClickRanking(); });
}

void MenuUI::Init() {
    PlayLogoAnimation();
    InitButton();
}

void MenuUI::OnClickPlay() {
    PlayButtonSound();
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, framework::SceneName::Gameplay);
}

void MenuUI::OnClickSetting() {
    PlayButtonSound();
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowSettingPopup);
}

void MenuUI::OnClickRanking() {
    PlayButtonSound();
    // The false asks for the board without a rank update.
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowRankingPopup, false);
}

}  // namespace game::ui
