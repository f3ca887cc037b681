// Builds: the correct uses that each file beside it gets wrong in one place.
#include <string>

#include "framework/message_system.h"

using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;

static void ShowNotice(const std::string&) {}

[[maybe_unused]] static void Wire() {
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, game::framework::SceneName::Menu);
    MessageSystem::TriggerEvent(MessageKey::ProgressBooster::ShowShieldProgress, 0.5f);
    MessageSystem::StartListening(MessageKey::Popup::ShowBottomNotifyPopup, Listener::Of(&ShowNotice));
}
