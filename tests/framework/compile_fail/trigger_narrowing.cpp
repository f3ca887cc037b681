// Fails to build: a double for a float event, which would lose precision on the way.
#include "framework/message_system.h"

using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;

[[maybe_unused]] static void Wire() {
    MessageSystem::TriggerEvent(MessageKey::ProgressBooster::ShowShieldProgress, 0.5);
}
