#include "ui/base/popup_base.h"

#include <utility>

#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "platform/engine_reset.h"
#include "platform/tween_sequence.h"
#include "platform/tween_transform.h"
#include "platform/ui/button.h"

namespace game::ui {
namespace {

PopupBase::PlayerMovementSwitch& InstalledSwitch() {
    static PopupBase::PlayerMovementSwitch movementSwitch;
    return movementSwitch;
}

int& PauseHolders() {
    static int holders = 0;
    return holders;
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState, &PopupBase::ResetForTests};

}  // namespace

void PopupBase::SetPlayerMovementSwitch(PlayerMovementSwitch movementSwitch) {
    InstalledSwitch() = std::move(movementSwitch);
}

int PopupBase::pauseHolderCount() {
    return PauseHolders();
}

void PopupBase::ResetForTests() {
    InstalledSwitch() = nullptr;
    PauseHolders() = 0;
}

void PopupBase::SetPlayerCanMove(bool canMove) {
    if (InstalledSwitch()) InstalledSwitch()(canMove);
}

void PopupBase::Show() {
    ++opening_;
    noThanksDelay_.Kill();
    if (parent) parent->SetActive(true);
    if (pausesGame) HoldPause();
    SetPlayerCanMove(false);
}

void PopupBase::Hide() {
    if (auto* manager = framework::GameManager::Instance()) manager->state = framework::GameState::None;
    if (parent) parent->SetActive(false);
    ReleasePause();
    SetPlayerCanMove(true);
}

bool PopupBase::IsShown() const {
    return parent && parent->activeSelf();
}

void PopupBase::DelayToShowNoThanksButton() {
    noThanksDelay_.Kill();
    if (!closeButton) return;
    platform::GameObject& button = closeButton->gameObject();
    button.SetActive(false);
    noThanksDelay_ = platform::Sequence::Create()
                         .AppendInterval(kNoThanksDelaySeconds)
                         .AppendCallback([&button] { button.SetActive(true); })
                         .SetTarget(button)
                         .SetUpdate(true);
}

void PopupBase::EffectRotation(platform::GameObject& effect) {
    platform::Transform& turning = effect.transform();
    platform::TweenManager::Kill(turning);
    platform::Tweens::Rotate(turning, 360, kEffectTurnSeconds, platform::RotateMode::FullTurn)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart)
        .SetUpdate(true);
}

std::function<void()> PopupBase::WhileShown(std::function<void()> action) {
    return [popup = RefAs<PopupBase>(), opening = opening_, action = std::move(action)] {
        if (popup && popup->IsShown() && popup->opening_ == opening) action();
    };
}

void PopupBase::OnDisable() {
    noThanksDelay_.Kill();
    ReleasePause();
}

void PopupBase::SetParts(platform::GameObject& content, platform::GameObject* popupRoot,
                         platform::ui::Button* close) {
    parent = content.ref();
    root = popupRoot ? popupRoot->ref() : platform::Ref<platform::GameObject>{};
    closeButton = close ? close->RefAs<platform::ui::Button>() : platform::Ref<platform::ui::Button>{};
}

void PopupBase::HoldPause() {
    if (holdsPause_) return;
    holdsPause_ = true;
    ++PauseHolders();
    if (auto* manager = framework::GameManager::Instance()) manager->Pause();
}

void PopupBase::ReleasePause() {
    if (!holdsPause_) return;
    holdsPause_ = false;
    if (--PauseHolders() > 0) return;
    if (auto* manager = framework::GameManager::Instance()) manager->UnPause();
}

}  // namespace game::ui
