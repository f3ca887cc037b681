#pragma once
// The records of the level table: one row per early display level with its weighted lists. Every
// list follows the cumulative-threshold convention of rules/weighted_pick.h: `rate` rises along the list
// and the last entry's is 100. Plain data.
#include <cstdint>
#include <vector>

#include "rules/booster_type.h"

namespace game::rules {

// A monster display level (rows 1 to 3) or an offset added to the player's display level (row 4).
struct EnemyNormalRate {
    std::int32_t levelEnemy = 0;
    std::int32_t rate = 0;
};

struct EnemySpecialRate {
    std::int32_t levelEnemy = 0;
    std::int32_t rate = 0;
};

// An upgrade offered on level-up: the display level it takes the player to (rows 1 to 3) or an offset
// added to the player's 0-based level (row 4), with the booster that comes with it.
struct UpgradeSellectRate {
    std::int32_t levelUpgrade = 0;
    BoosterType boosterType = BoosterType::None;
    std::int32_t rate = 0;
    std::int32_t price = 0;
};

// A drifting booster; `value` is handed to the spawned booster.
struct BoosterRate {
    BoosterType boosterType = BoosterType::None;
    std::int32_t rate = 0;
    std::int32_t value = 0;
};

// Coins of a chest (rows 1 to 3) or a multiplier of the level's coin boost (row 4).
struct CoinRate {
    std::int32_t rate = 0;
    float value = 0;
};

struct LevelData {
    std::int32_t level = 0;  // the display level the row describes
    int sourceLine = 0;      // the line of the CSV source the row was read from; 0 when authored directly
    // Kept with the row for the table's authors; the spawn director uses its own timings.
    float timeStartSpawnSpecialEnemy = 0;
    float timeDelaySpawnSpecialEnemy = 0;
    float timeStartSpawnBooster = 0;
    float timeDelaySpawnBooster = 0;
    std::vector<EnemyNormalRate> enemyRates;
    std::vector<EnemySpecialRate> enemySpecialRates;  // kept with the row; not drawn on
    std::vector<UpgradeSellectRate> upgradeCoinSellectRates;
    // Paired by position with the coin list: entry i of both lists is one pair of offers.
    std::vector<UpgradeSellectRate> upgradeAdsSellectRates;
    std::vector<BoosterRate> boosterRates;
    std::vector<CoinRate> coinRates;
};

}  // namespace game::rules
