// Fails to build: a listener taking a number for an event that carries a text.
#include <cstdint>

#include "framework/message_system.h"

using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;

static void ShowNotice(std::int32_t) {}

[[maybe_unused]] static void Wire() {
    MessageSystem::StartListening(MessageKey::Popup::ShowBottomNotifyPopup, Listener::Of(&ShowNotice));
}
