#include "ui/base/popup_base.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/tween/tween_sequence.h"
#include "platform/tween/tween_transform.h"
#include "platform/ui/button.h"

namespace game::ui {
namespace {

PopupBase::PlayerMovementSwitch& InstalledSwitch() {
    static PopupBase::PlayerMovementSwitch movementSwitch;
    return movementSwitch;
}

// Each popup adds at most one to this count, guarded by its own holdsPause_.
int& PauseHolders() {
    static int holders = 0;
    return holders;
}

// Oldest first. Weak handles: a popup's object may go without its OnDisable having run (a scene's
// whole teardown), and a dead entry must not hide the live ones.
std::vector<platform::Ref<PopupBase>>& ShownOrder() {
    static std::vector<platform::Ref<PopupBase>> shown;
    return shown;
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState, &PopupBase::ResetForTests};

}  // namespace

void PopupBase::SetPlayerMovementSwitch(PlayerMovementSwitch movementSwitch) {
    LE_ASSERT_MAIN_THREAD();
    InstalledSwitch() = std::move(movementSwitch);
}

int PopupBase::pauseHolderCount() {
    LE_ASSERT_MAIN_THREAD();
    return PauseHolders();
}

PopupBase* PopupBase::TopShown() {
    LE_ASSERT_MAIN_THREAD();
    auto& shown = ShownOrder();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (PopupBase* popup = it->Get(); popup && popup->IsShown()) return popup;
    return nullptr;
}

void PopupBase::HideEveryShown() {
    // Hiding changes the order: a copy, and a popup hidden meanwhile is skipped.
    const std::vector<platform::Ref<PopupBase>> shown = ShownOrder();
    for (const platform::Ref<PopupBase>& entry : shown)
        if (PopupBase* popup = entry.Get(); popup && popup->IsShown()) popup->PopupBase::Hide();
}

void PopupBase::ResetForTests() {
    LE_ASSERT_MAIN_THREAD();
    InstalledSwitch() = nullptr;
    PauseHolders() = 0;
    ShownOrder().clear();
}

void PopupBase::LeaveShownOrder() {
    // Removes dead entries along with this popup's own, so the list does not grow with popups that
    // are gone.
    std::erase_if(ShownOrder(), [this](const platform::Ref<PopupBase>& entry) {
        return !entry || entry.Get() == this;
    });
}

void PopupBase::SetPlayerCanMove(bool canMove) {
    if (InstalledSwitch()) InstalledSwitch()(canMove);
}

void PopupBase::Show() {
    LE_ASSERT_MAIN_THREAD();
    ++opening_;
    noThanksDelay_.Kill();
    if (parent) parent->SetActive(true);
    (root ? *root : gameObject()).SetAsLastSibling();
    LeaveShownOrder();
    ShownOrder().push_back(RefAs<PopupBase>());
    if (pausesGame) HoldPause();
    SetPlayerCanMove(false);
    // What a player saw, for whoever reads a debug log (the window test follows the flow by it).
    platform::LogDebug("popup '{}' shown", gameObject().name());
}

void PopupBase::Hide() {
    LE_ASSERT_MAIN_THREAD();
    if (auto* manager = framework::GameManager::Instance()) manager->state = framework::GameState::None;
    HideContent();
}

void PopupBase::HideContent() {
    if (parent) parent->SetActive(false);
    LeaveShownOrder();
    ReleasePause();
    SetPlayerCanMove(true);
    platform::LogDebug("popup '{}' hidden", gameObject().name());
}

bool PopupBase::IsShown() const {
    LE_ASSERT_MAIN_THREAD();
    return parent && parent->activeSelf();
}

bool PopupBase::PressCloseButton() {
    LE_ASSERT_MAIN_THREAD();
    platform::ui::Button* close = closeButton.Get();
    if (!close || !close->IsInteractable()) return false;
    close->OnSubmit();
    return true;
}

void PopupBase::DelayToShowNoThanksButton() {
    LE_ASSERT_MAIN_THREAD();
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
    LE_ASSERT_MAIN_THREAD();
    platform::Transform& turning = effect.transform();
    platform::TweenManager::Kill(turning);
    platform::Tweens::Rotate(turning, 360, kEffectTurnSeconds, platform::RotateMode::FullTurn)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart)
        .SetUpdate(true);
}

std::function<void()> PopupBase::WhileShown(std::function<void()> action) {
    LE_ASSERT_MAIN_THREAD();
    return [popup = RefAs<PopupBase>(), opening = opening_, action = std::move(action)] {
        LE_ASSERT_MAIN_THREAD();
        if (popup && popup->IsShown() && popup->opening_ == opening) action();
    };
}

void PopupBase::OnDisable() {
    noThanksDelay_.Kill();
    LeaveShownOrder();
    ReleasePause();
}

void PopupBase::SetParts(platform::GameObject& content, platform::GameObject* popupRoot,
                         platform::ui::Button* close) {
    LE_ASSERT_MAIN_THREAD();
    parent = content.ref();
    root = popupRoot ? popupRoot->ref() : platform::Ref<platform::GameObject>{};
    closeButton = close ? close->RefAs<platform::ui::Button>() : platform::Ref<platform::ui::Button>{};
}

void PopupBase::HoldPause() {
    // Showing a popup twice without hiding it must count once, since it will be released once.
    if (holdsPause_) return;
    holdsPause_ = true;
    ++PauseHolders();
    if (auto* manager = framework::GameManager::Instance()) manager->Pause();
}

void PopupBase::ReleasePause() {
    if (!holdsPause_) return;
    holdsPause_ = false;
    // A popup still shown when the application quits leaves with it, and there is no game to resume.
    if (--PauseHolders() > 0 || framework::GameManager::IsShuttingDown()) return;
    if (auto* manager = framework::GameManager::Instance()) manager->UnPause();
}

}  // namespace game::ui
