#include "playfield/monsters/boss_skill.h"

#include "playfield/player/player.h"
#include "services/tracking.h"

namespace game::playfield {

void BossSkill::DetectCollision(Player& player) {
    // Once dead the creature is not killed again (nor the loss reported twice).
    if (player.IsShieldOn() || player.IsDead()) return;
    player.PlayerDie();
    services::Tracking::SendLoseGame(services::Tracking::Param::pEleGra);
}

}  // namespace game::playfield
