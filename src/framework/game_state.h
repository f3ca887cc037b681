#pragma once
// The coarse phase of the game, held by GameManager::state. Each screen or popup sets its own
// phase when it shows, and every popup's hide returns it to None, so during play it reads None
// (nothing sets Gameplay). Values are stable: analytics reports them.
#include <cstdint>

namespace game::framework {

enum class GameState : std::int32_t {
    None = 0,
    Loading = 1,
    Home = 2,
    Gameplay = 3,
    Start = 4,
    Win = 5,
    Lose = 6,
    Coin = 7,
    Setting = 8,
    Rank = 9,
};

}  // namespace game::framework
