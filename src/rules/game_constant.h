#pragma once
namespace game { struct GameConstant { static constexpr int coinStartGame = 0; }; }
