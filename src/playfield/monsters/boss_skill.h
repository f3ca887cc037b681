#pragma once
// BossSkill: the boss's attack area, on the object that the boss shows after its arrival. Touching
// it kills the creature unless the shield is on; it does nothing to a creature already dead.
#include "playfield/player/i_detect_collison.h"
#include "platform/core/component.h"

namespace game::playfield {

class BossSkill : public platform::Component, public IDetectCollison {
public:
    void DetectCollision(Player& player) override;
};

}  // namespace game::playfield
