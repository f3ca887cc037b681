// Fails to build: a scene change asked without saying which scene.
#include "framework/message_system.h"

using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;

[[maybe_unused]] static void Wire() {
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene);
}
