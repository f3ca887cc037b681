#pragma once
// The player's coin balance, stored as {"0":<coins>} under KeyUtils::PlayerData. Every user makes
// its own loader when it needs the balance: construction reads the latest stored text (a first run
// stores the starting balance at once) and every change writes the whole record back at once, so
// of two loaders alive together the one that saves last wins. Main thread only.
#include <cstdint>

namespace game::save {

struct PlayerData {
    // Coins of a newly created record (the rules' GameConstant::coinStartGame).
    static constexpr std::int32_t kStartCoins = 0;

    std::int32_t coins = 0;
};

class PlayerSaveLoadData {
public:
    PlayerSaveLoadData();

    // Reads the stored record; with none (or an unusable one, a negative balance among them) starts
    // a new record and saves it.
    void Load();
    void Save() const;
    std::int32_t GetCoins() const { return playerData.coins; }
    // Adds `value` (spending is negative) and saves. The balance stays within 0 and the 32-bit
    // maximum: spending more than is held (which callers check first) leaves 0, with a warning.
    void UpdateCoin(std::int32_t value);

private:
    PlayerData playerData;
};

}  // namespace game::save
