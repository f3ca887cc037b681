#include "playfield/player/player_state_level_up.h"

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "playfield/player/i_field_director.h"
#include "playfield/player/player.h"
#include "services/tracking.h"

namespace game::playfield {

void PlayerState_LevelUp::Setup(framework::FSMSystem& system) {
    FSMState::Setup(system);
    parent = static_cast<Player*>(&system);
}

void PlayerState_LevelUp::OnEnter() {
    FSMState::OnEnter();
    LevelUp();
}

void PlayerState_LevelUp::LevelUp() {
    level = parent->Level();
    if (IFieldDirector* director = parent->field.director.Get()) {
        director->UpdateColorLevelAllMonster();
        director->UpdateScaleAllMonster();
    }
    framework::MessageSystem::TriggerEvent(framework::MessageKey::GameUI::UpdateAvatarIcon, std::int32_t{level + 1});
    services::Tracking::SendLevelPlayer(level);
    parent->GotoState(parent->control);
}

}  // namespace game::playfield
