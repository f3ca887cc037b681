#include "content/level_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "framework/load_resource_controller.h"
#include "rules/game_level_datas.h"
#include "rules/weighted_pick.h"

namespace {

using game::rules::BoosterType;
using game::rules::GameLevelDatas;
using game::rules::LevelData;

// Clears earlier registrations first, so that the table returned comes from the registration made
// here and not from one left by another test.
std::shared_ptr<GameLevelDatas> ShippedTable() {
    platform::Resources::ClearRegistrations();
    content::RegisterGameLevelDatas();
    return game::framework::LoadResourceController::GetGameLevelDatas();
}

TEST(ShippedLevelTable, LoadsWithRowsOneToFourAndNothingMissing) {
    const auto table = ShippedTable();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->csvAssetData, nullptr);
    EXPECT_FALSE(table->csvAssetData->text().empty());
    ASSERT_EQ(table->levelData.size(), 4u);
    for (int level = 1; level <= 4; ++level) EXPECT_NE(table->GetLevelData(level), nullptr) << level;
    EXPECT_THAT(table->FindProblems(), ::testing::IsEmpty());
}

TEST(ShippedLevelTable, UpgradePairsShareTheirRatesAndAlwaysGoUp) {
    const auto table = ShippedTable();
    ASSERT_NE(table, nullptr);
    for (const LevelData& row : table->levelData) {
        SCOPED_TRACE(row.level);
        ASSERT_EQ(row.upgradeAdsSellectRates.size(), row.upgradeCoinSellectRates.size());
        for (std::size_t i = 0; i < row.upgradeCoinSellectRates.size(); ++i)
            EXPECT_EQ(row.upgradeAdsSellectRates[i].rate, row.upgradeCoinSellectRates[i].rate);
    }
    // Every offer, early or built from row 4, lands above the level the player has just reached.
    for (int levelPlayer = 0; levelPlayer < 40; ++levelPlayer)
        for (int draw = 0; draw < game::rules::kRateTotal; ++draw) {
            // With levelPlayer counting from 0, the level just reached is levelPlayer + 1. A
            // player at 0 must therefore be offered level 2 or higher, and the video's offer may
            // equal the coins one but never fall below it.
            const auto offers = table->PickUpgrades(levelPlayer, draw);
            ASSERT_TRUE(offers) << levelPlayer << ", " << draw;
            ASSERT_GT(offers->coins.levelUpgrade, levelPlayer + 1) << levelPlayer << ", " << draw;
            ASSERT_GE(offers->ads.levelUpgrade, offers->coins.levelUpgrade) << levelPlayer << ", " << draw;
        }
}

// The first levels are the gentlest: most monsters of level 1 can be eaten, the edible share never
// rises as the player climbs, a third or so stays edible at every level, and threats always come.
TEST(ShippedLevelTable, TheEdibleShareStartsHighAndNeverRises) {
    const auto table = ShippedTable();
    ASSERT_NE(table, nullptr);
    int previous = game::rules::kRateTotal;
    for (int levelPlayer = 0; levelPlayer < 40; ++levelPlayer) {
        int edible = 0;
        for (int draw = 0; draw < game::rules::kRateTotal; ++draw) {
            const int monster = table->PickEnemyLevel(levelPlayer, draw);
            ASSERT_GE(monster, 0);
            if (monster <= levelPlayer) ++edible;
        }
        if (levelPlayer == 0) {
            EXPECT_GE(edible, 70);
        }
        EXPECT_GE(edible, 30) << levelPlayer;
        EXPECT_LE(edible, 80) << levelPlayer;
        EXPECT_LE(edible, previous) << levelPlayer;
        previous = edible;
    }
}

TEST(ShippedLevelTable, EveryBoosterKindDriftsInAndChestsPay) {
    const auto table = ShippedTable();
    ASSERT_NE(table, nullptr);
    for (int levelPlayer : {0, 1, 2, 3, 20}) {
        std::set<BoosterType> kinds;
        for (int draw = 0; draw < game::rules::kRateTotal; ++draw) {
            kinds.insert(table->PickBooster(levelPlayer, draw)->boosterType);
            EXPECT_GT(table->PickCoins(levelPlayer, draw), 0);
        }
        EXPECT_EQ(kinds.size(), 6u) << levelPlayer;
        // Needed beside the count of six, which None and five real kinds would also reach.
        EXPECT_FALSE(kinds.contains(BoosterType::None));
    }
}

}  // namespace
