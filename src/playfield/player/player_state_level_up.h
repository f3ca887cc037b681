#pragma once
// PlayerState_LevelUp: the step taken at every level change, left again within the same step. It
// brings the monsters' labels and sizes up to date with the new level, tells the HUD to change the
// avatar, reports the level to analytics, and makes the control state current again.
#include "framework/fsm_state.h"

namespace game::playfield {

class Player;

class PlayerState_LevelUp : public framework::FSMState {
public:
    void Setup(framework::FSMSystem& system) override;
    void OnEnter() override;
    // Also run directly by Player::InitPlayer.
    void LevelUp();

    int Level() const { return level; }

private:
    Player* parent = nullptr;
    int level = 0;  // the creature's level at the last change
};

}  // namespace game::playfield
