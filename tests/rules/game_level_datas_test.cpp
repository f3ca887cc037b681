#include "rules/game_level_datas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/core/random.h"
#include "support/log_capture.h"

namespace {

using game::rules::BoosterRate;
using game::rules::BoosterType;
using game::rules::CoinRate;
using game::rules::EnemyNormalRate;
using game::rules::GameLevelDatas;
using game::rules::LevelData;
using game::rules::UpgradeSellectRate;

LevelData Row(int level) {
    LevelData row;
    row.level = level;
    return row;
}

// A small sound table: rows 1, 2 and 4, each list ending at 100.
GameLevelDatas SmallTable() {
    // Rates are running totals: the first entry whose rate is above the draw is chosen. With {1,
    // 60} and {2, 100}, draws 0 to 59 take the first entry and 60 to 99 the second. A list ending
    // below 100 would leave some draws without an entry. Mind the field order: enemy entries put
    // the rate last, coin entries put it first, and upgrade entries put it before the price.
    GameLevelDatas table;
    LevelData one = Row(1);
    one.enemyRates = {{1, 100}};
    one.upgradeCoinSellectRates = {{2, BoosterType::None, 100, 10}};
    one.upgradeAdsSellectRates = {{3, BoosterType::LifeBooster, 100, 0}};
    one.boosterRates = {{BoosterType::ExpBooster, 100, 10}};
    one.coinRates = {{100, 12.9f}};

    LevelData two = Row(2);
    two.enemyRates = {{1, 60}, {2, 100}};
    two.upgradeCoinSellectRates = {{3, BoosterType::None, 50, 20}, {4, BoosterType::ShieldBooster, 100, 40}};
    two.upgradeAdsSellectRates = {{4, BoosterType::None, 50, 5}, {5, BoosterType::LifeBooster, 100, 0}};
    two.boosterRates = {{BoosterType::LifeBooster, 30, 10}, {BoosterType::Chest, 100, 10}};
    two.coinRates = {{50, 15}, {100, 40}};

    LevelData four = Row(4);
    four.enemyRates = {{-3, 10}, {-2, 40}, {0, 90}, {4, 100}};
    // The prices of 999 act as markers. Offers made from row 4 get their price elsewhere, so a 999
    // in a result would mean the table's price had leaked through.
    four.upgradeCoinSellectRates = {{2, BoosterType::None, 60, 999}, {3, BoosterType::ExpBooster, 100, 999}};
    four.upgradeAdsSellectRates = {{3, BoosterType::ShieldBooster, 60, 999},
                                   {4, BoosterType::Boom, 100, 999}};
    four.boosterRates = {{BoosterType::Boom, 50, 10}, {BoosterType::MaxLevelBooster, 100, 7}};
    four.coinRates = {{50, 0.5f}, {100, 1.5f}};

    table.levelData = {one, two, four};
    // Gives every row a complete special enemy list, as FindProblems has to find nothing wrong
    // with this table.
    for (LevelData& row : table.levelData) row.enemySpecialRates = {{0, 100}};
    return table;
}

TEST(GameLevelDatas, LookupTakesTheFirstRowOfALevel) {
    GameLevelDatas table;
    LevelData first = Row(2), second = Row(2);
    first.coinRates = {{100, 1}};
    second.coinRates = {{100, 2}};
    // Two rows share level 2. Comparing addresses shows that the first one wins and that the
    // result points into the table's own list, not at a copy.
    table.levelData = {Row(1), first, second};
    ASSERT_NE(table.GetLevelData(2), nullptr);
    EXPECT_EQ(table.GetLevelData(2), &table.levelData[1]);
    EXPECT_EQ(table.GetLevelData(3), nullptr);
}

TEST(GameLevelDatas, EarlyLevelsUseTheirOwnRowAndTheRestRowFour) {
    const GameLevelDatas table = SmallTable();
    struct Case {
        int displayLevel, rowLevel;
        bool relative;
    };
    // The flag tells the Pick functions whether the row's values must be shifted by the player's
    // level. Display level 4 is relative too, although the row carries that very number, and so is
    // 0, which has no row of its own.
    for (const Case& c : std::vector<Case>{
             {1, 1, false}, {2, 2, false}, {3, 4, true}, {4, 4, true}, {31, 4, true}, {0, 4, true}}) {
        const auto choice = table.RowForDisplayLevel(c.displayLevel);
        ASSERT_NE(choice.row, nullptr) << c.displayLevel;
        EXPECT_EQ(choice.row->level, c.rowLevel) << c.displayLevel;
        EXPECT_EQ(choice.relative, c.relative) << c.displayLevel;
    }
    EXPECT_EQ(GameLevelDatas{}.RowForDisplayLevel(2).row, nullptr);
}

TEST(GameLevelDatas, EnemyLevelsFromOwnRowsAreDisplayLevels) {
    const GameLevelDatas table = SmallTable();
    for (int draw = 0; draw < 100; ++draw) {
        // The player level passed in is 0-based, so 1 means display level 2 and its own row. The
        // entries hold display levels and the result is 0-based again: entry 1 gives 0 and entry 2
        // gives 1.
        ASSERT_EQ(table.PickEnemyLevel(1, draw), draw < 60 ? 0 : 1) << draw;
        ASSERT_EQ(table.PickEnemyLevel(0, draw), 0) << draw;
    }
}

TEST(GameLevelDatas, EnemyLevelsFromRowFourAreOffsetsFromTheDisplayLevel) {
    const GameLevelDatas table = SmallTable();
    struct Case {
        int levelPlayer, draw, enemyLevel;
    };
    // Player at display level 7: -2 gives 0-based 5, one below the player's own 6.
    for (const Case& c :
         std::vector<Case>{{6, 0, 4}, {6, 9, 4}, {6, 10, 5}, {6, 39, 5}, {6, 40, 7}, {6, 89, 7}, {2, 40, 3}})
        EXPECT_EQ(table.PickEnemyLevel(c.levelPlayer, c.draw), c.enemyLevel)
            << c.levelPlayer << ", " << c.draw;

    // Draw 95 takes the entry 4, whose result varies at random by one around 7 + 4 = 11. The fixed
    // seed keeps the run repeatable, and 200 tries leave room for all three values to turn up.
    platform::Random::Seed(3);
    std::set<int> strongest;
    for (int i = 0; i < 200; ++i) strongest.insert(table.PickEnemyLevel(6, 95));
    EXPECT_EQ(strongest, (std::set<int>{10, 11, 12}));
}

TEST(GameLevelDatas, EnemyLevelFallsBackToZero) {
    GameLevelDatas table = SmallTable();
    // The only rate is 50, so a draw of 50 is no longer below it and no entry matches.
    table.levelData[1].enemyRates = {{3, 50}};
    EXPECT_EQ(table.PickEnemyLevel(1, 50), 0);
    EXPECT_EQ(GameLevelDatas{}.PickEnemyLevel(5, 0), 0);
}

TEST(GameLevelDatas, BoostersComeFromTheServingRow) {
    const GameLevelDatas table = SmallTable();
    struct Case {
        int levelPlayer, draw;
        BoosterType type;
        int value;
    };
    // Player 0 reads row 1, player 1 reads row 2, and players 2 and 9 both read row 4. Unlike
    // upgrades, the value is handed out unchanged even from row 4.
    for (const Case& c : std::vector<Case>{{0, 99, BoosterType::ExpBooster, 10},
                                           {1, 29, BoosterType::LifeBooster, 10},
                                           {1, 30, BoosterType::Chest, 10},
                                           {2, 49, BoosterType::Boom, 10},
                                           {9, 50, BoosterType::MaxLevelBooster, 7}}) {
        const auto booster = table.PickBooster(c.levelPlayer, c.draw);
        ASSERT_TRUE(booster) << c.levelPlayer << ", " << c.draw;
        EXPECT_EQ(booster->boosterType, c.type);
        EXPECT_EQ(booster->value, c.value);
    }
    // With the last rate lowered to 90, a draw of 95 finds no entry, and the result is empty
    // instead of the last booster.
    GameLevelDatas short100 = SmallTable();
    short100.levelData[2].boosterRates.back().rate = 90;
    EXPECT_FALSE(short100.PickBooster(5, 95));
    EXPECT_FALSE(GameLevelDatas{}.PickBooster(5, 0));
}

TEST(GameLevelDatas, EarlyUpgradesAreOfferedAsTheTableGivesThem) {
    const GameLevelDatas table = SmallTable();
    // Draw 70 lies past the first rate of 50 and takes the second coin entry, which is offered
    // together with the second advertisement entry.
    const auto offers = table.PickUpgrades(1, 70);
    ASSERT_TRUE(offers);
    EXPECT_EQ(offers->coins.levelUpgrade, 4);
    EXPECT_EQ(offers->coins.price, 40);
    EXPECT_EQ(offers->coins.boosterType, BoosterType::ShieldBooster);
    EXPECT_EQ(offers->ads.levelUpgrade, 5);
    EXPECT_EQ(offers->ads.price, 0);
    EXPECT_EQ(offers->ads.boosterType, BoosterType::LifeBooster);
    EXPECT_EQ(table.PickUpgrades(1, 0)->ads.price, 5);  // an early row's advertisement price is the table's
}

TEST(GameLevelDatas, LaterUpgradesAreBuiltFromRowFour) {
    const GameLevelDatas table = SmallTable();
    struct Case {
        int levelPlayer, draw, coinsLevel, adsLevel, price;
        BoosterType coinsBooster, adsBooster;
    };
    // Both upgrade levels are the entry plus the 0-based player level, and the coin price is 10 x
    // (player level + 1). Player 10 with draw 59 gets 2 + 10 = 12 for 110 coins and 3 + 10 = 13
    // for an advertisement, whose price is 0 here whatever the table says.
    for (const Case& c :
         std::vector<Case>{{3, 0, 5, 6, 40, BoosterType::None, BoosterType::ShieldBooster},
                           {10, 59, 12, 13, 110, BoosterType::None, BoosterType::ShieldBooster},
                           {10, 99, 13, 14, 110, BoosterType::ExpBooster, BoosterType::Boom},
                           {2, 60, 5, 6, 30, BoosterType::ExpBooster, BoosterType::Boom}}) {
        SCOPED_TRACE(c.levelPlayer * 1000 + c.draw);
        const auto offers = table.PickUpgrades(c.levelPlayer, c.draw);
        ASSERT_TRUE(offers);
        EXPECT_EQ(offers->coins.levelUpgrade, c.coinsLevel);
        EXPECT_EQ(offers->coins.price, c.price);
        EXPECT_EQ(offers->coins.boosterType, c.coinsBooster);
        EXPECT_EQ(offers->ads.levelUpgrade, c.adsLevel);
        EXPECT_EQ(offers->ads.price, 0);
        EXPECT_EQ(offers->ads.boosterType, c.adsBooster);
    }
}

TEST(GameLevelDatas, UpgradesNeedAnEntryAndItsPair) {
    GameLevelDatas table = SmallTable();
    // Row 2 keeps two coin entries but a single advertisement entry. Draw 10 takes the first pair,
    // while draw 90 lands on a coin entry without a partner, and then there is no offer at all,
    // not half of one.
    table.levelData[1].upgradeAdsSellectRates.pop_back();
    EXPECT_TRUE(table.PickUpgrades(1, 10));
    EXPECT_FALSE(table.PickUpgrades(1, 90));  // no advertisement entry to pair with
    table.levelData[2].upgradeCoinSellectRates.back().rate = 80;
    EXPECT_FALSE(table.PickUpgrades(7, 85));
    EXPECT_FALSE(GameLevelDatas{}.PickUpgrades(1, 0));
}

TEST(GameLevelDatas, ChestCoins) {
    const GameLevelDatas table = SmallTable();
    struct Case {
        int levelPlayer, draw, coins;
    };
    // Rows 1 and 2 give plain amounts. Row 4 gives factors for the player's coin boost of 10 x
    // (player level + 1), and fractions are cut off.
    for (const Case& c : std::vector<Case>{{0, 99, 12},  // 12.9, truncated
                                           {1, 49, 15},
                                           {1, 50, 40},
                                           {2, 10, 15},   // 0.5 x 30
                                           {3, 60, 60},   // 1.5 x 40
                                           {10, 0, 55}})  // 0.5 x 110
        EXPECT_EQ(table.PickCoins(c.levelPlayer, c.draw), c.coins) << c.levelPlayer << ", " << c.draw;

    // A draw past the last rate, like an empty table, still pays out 10 coins, so opening a chest
    // is never without a result.
    GameLevelDatas short100 = SmallTable();
    short100.levelData[1].coinRates.back().rate = 90;
    EXPECT_EQ(short100.PickCoins(1, 95), 10);
    EXPECT_EQ(GameLevelDatas{}.PickCoins(4, 0), 10);
}

// Amounts the table was never checked for stay within the integers instead of overflowing.
TEST(GameLevelDatas, ChestCoinsBeyondTheIntegersGiveTheNearestOne) {
    // The amounts are put straight into the rows because loading from text refuses values such as
    // 3e9 or a negative one. Converting a float outside the int range is undefined in C++, so the
    // limit has to be applied before the conversion.
    GameLevelDatas table = SmallTable();
    table.levelData[0].coinRates = {{100, 3e9f}};
    table.levelData[1].coinRates = {{100, -3e9f}};
    table.levelData[2].coinRates = {{100, 1e6f}};
    EXPECT_EQ(table.PickCoins(0, 0), INT_MAX);
    EXPECT_EQ(table.PickCoins(1, 0), INT_MIN);
    EXPECT_EQ(table.PickCoins(100000, 0), INT_MAX);  // 1e6 x 1000010
}

// Found by fuzzing: entries at the ends of the integers overflowed when offset by the player's level.
TEST(GameLevelDatas, LevelsBeyondTheIntegersGiveTheNearestOne) {
    // Row 1 holds the smallest int, from which going to 0-based would subtract one more. Row 4
    // holds the largest int, to which the level of player 5 is added. Both must stop at the limit
    // instead of wrapping round.
    const auto table = GameLevelDatas::FromCsv(std::make_shared<platform::TextAsset>(
        "level,enemyRates,upgradeCoinSellectRates,upgradeAdsSellectRates\n"
        "1,-2147483648:100,,\n"
        "4,2147483647:50|0:100,2147483647:None:100:5,2147483647:Boom:100:0\n"));
    EXPECT_EQ(table->PickEnemyLevel(0, 0), INT_MIN);
    EXPECT_EQ(table->PickEnemyLevel(5, 0), INT_MAX);
    const auto offers = table->PickUpgrades(5, 0);
    ASSERT_TRUE(offers);
    EXPECT_EQ(offers->coins.levelUpgrade, INT_MAX);
    EXPECT_EQ(offers->ads.levelUpgrade, INT_MAX);
}

TEST(GameLevelDatas, ReadsRowsFromItsCsvSource) {
    GameLevelDatas table;
    // The text tests several liberties at once: blanks around entries, a plus sign, CRLF breaks, a
    // column left out of the header and a last line shorter than the header.
    table.csvAssetData = std::make_shared<platform::TextAsset>(
        "level,timeStartSpawnSpecialEnemy,timeDelaySpawnBooster,enemyRates,enemySpecialRates,"
        "upgradeCoinSellectRates,"
        "upgradeAdsSellectRates,boosterRates,coinRates\r\n"
        "4,5.5,10, -3:10 | +0:100 "
        ",0:100,2:None:60:0|3:ExpBooster:100:0,3:Boom:100:0,Chest:100:7,50:0.5|100:2\r\n"
        "1,,,1:100\r\n");
    const std::vector<LevelData> rows = table.ReadCsv();
    // ReadCsv only returns the rows; the table it is called on stays as it was.
    EXPECT_TRUE(table.levelData.empty());
    ASSERT_EQ(rows.size(), 2u);

    // Rows keep the order of the text, so level 4 comes first. Code that needs a level has to look
    // it up and not rely on the position.
    const LevelData& four = rows[0];
    EXPECT_EQ(four.level, 4);
    EXPECT_FLOAT_EQ(four.timeStartSpawnSpecialEnemy, 5.5f);
    EXPECT_FLOAT_EQ(four.timeDelaySpawnSpecialEnemy, 0);
    EXPECT_FLOAT_EQ(four.timeDelaySpawnBooster, 10);
    ASSERT_EQ(four.enemyRates.size(), 2u);
    EXPECT_EQ(four.enemyRates[0].levelEnemy, -3);
    EXPECT_EQ(four.enemyRates[1].levelEnemy, 0);
    EXPECT_EQ(four.enemyRates[1].rate, 100);
    ASSERT_EQ(four.upgradeCoinSellectRates.size(), 2u);
    EXPECT_EQ(four.upgradeCoinSellectRates[1].boosterType, BoosterType::ExpBooster);
    EXPECT_EQ(four.upgradeCoinSellectRates[1].levelUpgrade, 3);
    EXPECT_EQ(four.upgradeAdsSellectRates[0].boosterType, BoosterType::Boom);
    ASSERT_EQ(four.boosterRates.size(), 1u);
    EXPECT_EQ(four.boosterRates[0].boosterType, BoosterType::Chest);
    EXPECT_EQ(four.boosterRates[0].value, 7);
    ASSERT_EQ(four.coinRates.size(), 2u);
    EXPECT_FLOAT_EQ(four.coinRates[0].value, 0.5f);

    // Empty or missing cells are no errors for the row: its lists stay empty and its times are 0.
    const LevelData& one = rows[1];
    EXPECT_EQ(one.level, 1);
    EXPECT_EQ(one.enemyRates.size(), 1u);
    EXPECT_TRUE(one.boosterRates.empty());
    EXPECT_FLOAT_EQ(one.timeStartSpawnSpecialEnemy, 0);
}

TEST(GameLevelDatas, CellsThatDoNotParseAreLeftOut) {
    const auto table = GameLevelDatas::FromCsv(std::make_shared<platform::TextAsset>(
        "level,enemyRates,boosterRates,upgradeCoinSellectRates,coinRates,timeDelaySpawnBooster\n"
        "2,1:40|x:70|2:100|3,Shield:50|LifeBooster:100:10,3:none:100:5,50:ten|100:1.5,soon\n"
        "two,1:100\n"
        ",1:100\n"));
    // The lines with the level "two" and with no level are dropped whole, while a bad entry costs
    // only itself and its row survives.
    ASSERT_EQ(table->levelData.size(), 1u);
    const LevelData& row = table->levelData[0];
    ASSERT_EQ(row.enemyRates.size(), 2u);  // "x:70" and "3" are not entries
    EXPECT_EQ(row.enemyRates[1].levelEnemy, 2);
    ASSERT_EQ(row.boosterRates.size(), 1u);  // booster names are exact
    EXPECT_EQ(row.boosterRates[0].boosterType, BoosterType::LifeBooster);
    // The name "none" does not match None, since case counts, so the only entry of this list is
    // lost.
    EXPECT_TRUE(row.upgradeCoinSellectRates.empty());
    ASSERT_EQ(row.coinRates.size(), 1u);
    EXPECT_FLOAT_EQ(row.timeDelaySpawnBooster, 0);
    // A table without a CSV source reads as no rows.
    EXPECT_TRUE(GameLevelDatas{}.ReadCsv().empty());
}

TEST(GameLevelDatas, AByteOrderMarkBeforeTheHeaderLosesNoRow) {
    const auto table = GameLevelDatas::FromCsv(
        std::make_shared<platform::TextAsset>("\xEF\xBB\xBFlevel,enemyRates\n1,1:100\n4,0:100\n"));
    // If the mark stayed in the header, the first key would not be "level", and both lines would
    // be dropped for lacking a valid level.
    ASSERT_EQ(table->levelData.size(), 2u);
    EXPECT_EQ(table->levelData[1].level, 4);
}

// Each bad cell is refused where it is read, with an error saying which file and line hold it.
TEST(GameLevelDatas, LoadErrorsNameTheFileAndTheLine) {
    struct Case {
        std::string line;  // the third line of the source
        std::string error;
        // Counts the coin entries left in row 2, or is 0 when the whole line was refused and that
        // row does not exist.
        std::size_t coinEntries;
    };
    // The limit is the int range: 2e9 fits, but 2147483647 becomes 2^31 as a float and is refused.
    // A bad cell in another column leaves the coin entry in place.
    const std::vector<Case> cases = {
        {"2,50:10|100:3e9", "levels.csv: line 3, row 2 coinRates: skipped the entry \"100:3e9\"", 1},
        {"2,50:10|100:-1", "levels.csv: line 3, row 2 coinRates: skipped the entry \"100:-1\"", 1},
        {"2,50:10|100:inf", "levels.csv: line 3, row 2 coinRates: skipped the entry \"100:inf\"", 1},
        {"2,50:10|100:2e9", "", 2},
        {"2,50:10|100:2147483647", "levels.csv: line 3, row 2 coinRates: skipped", 1},  // 2^31 as a float
        {"2,100:1,x", "levels.csv: line 3, row 2 enemyRates: skipped the entry \"x\"", 1},
        {"2,100:1,,nan", "levels.csv: line 3, row 2 timeDelaySpawnBooster: \"nan\" is not a number", 1},
        {"two,100:1", "levels.csv: line 3: skipped a line without a valid level", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Created anew for each case, so errors of one case cannot satisfy the next.
        testing_support::LogCapture log;
        const auto table = GameLevelDatas::FromCsv(std::make_shared<platform::TextAsset>(
            "level,coinRates,enemyRates,timeDelaySpawnBooster\n4,100:1,0:100\n" + c.line + "\n",
            "levels.csv"));
        const LevelData* row = table->GetLevelData(2);
        EXPECT_EQ(row ? row->coinRates.size() : 0u, c.coinEntries);
        const auto errors = log.AtLeast(spdlog::level::err);
        // These small tables lack row 1 and several lists, so other errors can be logged even for
        // a valid line. Only a message about something skipped would be wrong here.
        if (c.error.empty())
            EXPECT_THAT(errors, ::testing::Not(::testing::Contains(::testing::HasSubstr("skipped"))));
        else
            EXPECT_THAT(errors, ::testing::Contains(::testing::StartsWith(c.error)));
    }
}

TEST(GameLevelDatas, WhatTheGameWouldMissIsLoggedWithTheFileAndTheRowsLine) {
    // Nothing on these lines is malformed, yet draws from 90 to 99 would find no coin entry in row
    // 4. Loading therefore reports gaps in the finished table as well as cells it cannot read.
    testing_support::LogCapture log;
    GameLevelDatas::FromCsv(
        std::make_shared<platform::TextAsset>("level,coinRates\n1,100:5\n4,50:1|90:2\n", "levels.csv"));
    EXPECT_THAT(log.AtLeast(spdlog::level::err),
                ::testing::Contains("levels.csv: line 3, row 4 coinRates: the last rate is 90, not 100"));
}

TEST(GameLevelDatas, NamesWhatTheGameWouldMiss) {
    using ::testing::HasSubstr;
    // The unspoiled table has to be free of problems; otherwise a case below could pass on a
    // message that was there all along.
    EXPECT_THAT(SmallTable().FindProblems(), ::testing::IsEmpty());

    struct Case {
        std::string name;
        std::function<void(GameLevelDatas&)> spoil;
        std::string problem;
    };
    // Each change breaks one rule. In the falling case the rates of row 4 begin 10, 5, so the
    // second entry could never be drawn.
    const std::vector<Case> cases = {
        {"no row 4", [](GameLevelDatas& t) { t.levelData.pop_back(); }, "the row of level 4 is missing"},
        {"duplicate", [](GameLevelDatas& t) { t.levelData.push_back(Row(2)); },
         "row 2 appears more than once"},
        {"short of 100", [](GameLevelDatas& t) { t.levelData[1].coinRates.back().rate = 95; },
         "row 2 coinRates: the last rate is 95, not 100"},
        {"falling", [](GameLevelDatas& t) { t.levelData[2].enemyRates[1].rate = 5; },
         "row 4 enemyRates: rates must rise along the list (5 after 10)"},
        {"empty", [](GameLevelDatas& t) { t.levelData[0].boosterRates.clear(); },
         "row 1 boosterRates: the list is empty"},
        {"unpaired", [](GameLevelDatas& t) { t.levelData[1].upgradeAdsSellectRates.pop_back(); },
         "row 2 upgradeAdsSellectRates: fewer entries than upgradeCoinSellectRates"},
    };
    for (const Case& c : cases) {
        // Every case spoils a fresh table. One change may cause several messages: dropping the
        // last advertisement entry of row 2 also leaves that list ending at 50. So the expected
        // text needs to be only one among them.
        GameLevelDatas table = SmallTable();
        c.spoil(table);
        EXPECT_THAT(table.FindProblems(), ::testing::Contains(HasSubstr(c.problem))) << c.name;
    }
}

}  // namespace
