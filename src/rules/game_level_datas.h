#pragma once
// The level table: for each of the player's early display levels, the weighted choices that drive a
// run (monster levels, drifting boosters, level-up upgrades, chest coins). Rows 1 to 3 serve their own
// display level; row 4 serves every later level, and any early level without a row, with relative
// meanings. The table is read as stored; the draws below are pure given their draw in [0, 100), except
// that the strongest monsters of row 4 take one more integer from platform::Random. Main thread.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/resources.h"
#include "rules/level_data.h"

namespace game::rules {

class GameLevelDatas : public platform::Asset {
public:
    static constexpr int kLastOwnRowLevel = 3;   // display levels 1 to 3 may have rows of their own
    static constexpr int kTemplateRowLevel = 4;  // the row that serves every other level; it must exist

    std::shared_ptr<platform::TextAsset> csvAssetData;  // the CSV source the rows were made from
    std::vector<LevelData> levelData;

    // The table made from a CSV source (layout in assets/README.md), kept with it. Every load error, and
    // everything FindProblems names, is logged as an error naming the source file and the line.
    static std::shared_ptr<GameLevelDatas> FromCsv(std::shared_ptr<platform::TextAsset> csv);

    // The first row whose `level` is `levelId`, or null.
    const LevelData* GetLevelData(int levelId) const;
    // The rows that `csvAssetData` describes; `levelData` is left as it is. A line without a level, an
    // entry that does not parse or holds a coin value outside 0 to kMaxCoinValue, and a time that is not
    // a number are left out, each with an error in the log naming the file and the line.
    std::vector<LevelData> ReadCsv() const;
    // The file `csvAssetData` was read from, for messages.
    std::string_view SourceName() const;

    // The row that serves display level L, and whether its values are relative to the player's level.
    struct RowChoice {
        const LevelData* row = nullptr;
        bool relative = false;
    };
    RowChoice RowForDisplayLevel(int displayLevel) const;

    // The draws, each for the player's 0-based level and a draw in [0, 100) (see DrawRate).
    // A monster's 0-based level; 0 when nothing is chosen. Here and in the offers, a level beyond the
    // integers (an entry authored near their ends) gives the nearest integer.
    int PickEnemyLevel(int levelPlayer, int draw) const;
    // A drifting booster; none when nothing is chosen.
    std::optional<BoosterRate> PickBooster(int levelPlayer, int draw) const;
    // The pair of level-up offers, coins and advertisement, with display target levels and prices.
    struct UpgradeOffers {
        UpgradeSellectRate coins;
        UpgradeSellectRate ads;
    };
    std::optional<UpgradeOffers> PickUpgrades(int levelPlayer, int draw) const;
    // The coins of a chest; 10 when nothing is chosen. An amount beyond the integers (a table authored
    // past the load checks, or a multiplier at a very high level) gives the nearest integer.
    int PickCoins(int levelPlayer, int draw) const;

    // What the game needs of the table and does not have, one sentence each; empty when it is sound.
    std::vector<std::string> FindProblems() const;

    static constexpr int kNoEnemyChosenLevel = 0;
    static constexpr int kNoCoinChosenAmount = 10;
    // The largest coin amount or multiplier a source may give: the largest coin count there is.
    static constexpr double kMaxCoinValue = std::numeric_limits<std::int32_t>::max();
    // The last monster entry of row 4 stands for the strongest threats: the player's display level plus
    // an integer in [3, 6).
    static constexpr int kTopThreatMinOffset = 3;
    static constexpr int kTopThreatMaxOffsetExclusive = 6;
};

}  // namespace game::rules
