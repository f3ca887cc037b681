/*
 * Clears the message bus first, then the singletons, then the game manager, in one call.
 */
#include "framework/framework_reset.h"

#include "framework/game_manager.h"
#include "framework/message_system.h"
#include "framework/singleton.h"

namespace game::framework {

void ResetFrameworkState() {
    MessageSystem::Reset();
    singleton_detail::ResetAll();
    GameManager::ResetForTests();
}

}  // namespace game::framework
