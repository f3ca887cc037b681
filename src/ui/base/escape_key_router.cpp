#include "ui/base/escape_key_router.h"

#include "framework/custom_scene_manager.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/input/input.h"
#include "ui/base/popup_base.h"

namespace game::ui {

void EscapeKeyRouter::Update() {
    if (!platform::Input::GetKeyDown(platform::Key::Escape) || platform::Input::pointerCaptured()) return;
    framework::CustomSceneManager* flow = sceneFlow.Get();
    if (flow && flow->IsChanging()) return;
    if (PopupBase* top = PopupBase::TopShown()) {
        top->PressCloseButton();
        // Returns even if the button refused the press, so the settings are not requested while a
        // popup is shown.
        return;
    }
    if (flow && flow->CurrentScene() == framework::SceneName::Gameplay)
        framework::MessageSystem::TriggerEvent(framework::MessageKey::Popup::ShowSettingPopup);
}

}  // namespace game::ui
