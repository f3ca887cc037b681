#include "ui/screens/loading_ui.h"

#include "audio/music_manager.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "platform/tween/tween_sequence.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_tweens.h"

namespace game::ui {

void LoadingUI::OnStart() {
    UIBase::OnStart();
    if (auto* manager = framework::GameManager::Instance()) manager->state = framework::GameState::Loading;
    platform::Sequence bar = platform::Sequence::Create();
    if (progress)
        bar.Append(
            platform::ui::Tweens::FillAmount(*progress, 1, kFillSeconds).SetEase(platform::Ease::Linear));
    else
        bar.AppendInterval(kFillSeconds);
    sequenceProgress_ =
        bar.AppendInterval(kHoldSeconds).AppendCallback([this] { LoadingComplete(); }).SetTarget(*this);
    if (txtLoading)
        sequenceLoadingText =
            platform::Sequence::Create()
                .Append(platform::ui::Tweens::Typing(*txtLoading, kLoadingText, kTypingSeconds))
                .SetLoops(-1, platform::LoopType::Restart);
}

void LoadingUI::OnDisable() {
    sequenceLoadingText.Kill();
    // Killed before its last callback, the sequence no longer asks for the scene change.
    sequenceProgress_.Kill();
}

void LoadingUI::LoadingComplete() {
    framework::MessageSystem::TriggerEvent(framework::MessageKey::SceneManager::ChangeScene,
                                           framework::SceneName::Menu);
    // Captures nothing and looks the manager up when it runs, so it can be called after this
    // screen is gone.
    auto startMusic = [] {
        if (audio::MusicManager::instance) audio::MusicManager::instance->OnPlayMusic(true);
    };
    if (whenMusicReady)
        whenMusicReady(startMusic);
    else
        startMusic();
    if (auto* manager = framework::GameManager::Instance()) manager->isLoadingComplete = true;
}

}  // namespace game::ui
