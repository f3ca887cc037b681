#include "playfield/director/gameplay_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/object_finder.h"
#include "platform/core/random.h"
#include "platform/time/time.h"
#include "playfield/play_field_fixture.h"
#include "playfield/boosters/booster.h"
#include "playfield/player/player.h"
#include "rules/game_constant.h"
#include "rules/game_level_datas.h"
#include "support/log_capture.h"

namespace playfield_test {
namespace {
using game::playfield::GameplayController;
using game::playfield::Monster;
using game::playfield::MonsterType;
using game::rules::BoosterRate;
using game::rules::BoosterType;
using game::rules::GameConstant;
using game::rules::GameLevelDatas;
using game::rules::LevelData;

// Rows 1, 2 and 4: display level 3 has no row of its own.
GameLevelDatas SmallTable() {
    GameLevelDatas table;
    LevelData row1;
    row1.level = 1;
    row1.enemyRates = {{1, 100}};
    row1.boosterRates = {{BoosterType::LifeBooster, 50, 1}, {BoosterType::ExpBooster, 100, 2}};
    LevelData row2;
    row2.level = 2;
    row2.enemyRates = {{1, 60}, {2, 100}};
    LevelData row4;
    row4.level = 4;
    row4.enemyRates = {{-2, 50}, {0, 90}, {0, 100}};
    row4.boosterRates = {{BoosterType::Chest, 100, 4}};
    table.levelData = {row1, row2, row4};
    return table;
}

struct EnemyDrawCase {
    int levelPlayer;
    int draw;
    int lowest, highest;  // the 0-based monster level, both included
};

TEST(GameplayControllerDraws, MonsterLevelsFollowTheCumulativeThresholds) {
    const GameLevelDatas table = SmallTable();
    const EnemyDrawCase cases[] = {
        {1, 59, 0, 0},    // row 2's first entry up to its threshold
        {1, 60, 1, 1},    // its second entry from there
        {0, 99, 0, 0},    // row 1
        {2, 49, 1, 1},    // display 3 has no row: row 4 relative, -2 + 3
        {2, 50, 3, 3},    // 0 + 3
        {6, 0, 5, 5},     // display 7: -2 + 7
        {6, 90, 10, 12},  // the last entry: 7 + [3, 6)
    };
    for (const auto& c : cases) {
        for (int repeat = 0; repeat < 20; ++repeat) {
            const int level = table.PickEnemyLevel(c.levelPlayer, c.draw);
            EXPECT_GE(level, c.lowest) << "player " << c.levelPlayer << " draw " << c.draw;
            EXPECT_LE(level, c.highest) << "player " << c.levelPlayer << " draw " << c.draw;
        }
    }
}

TEST(GameplayControllerDraws, ADrawAboveEveryThresholdGivesLevelZero) {
    GameLevelDatas table = SmallTable();
    table.levelData[2].enemyRates = {{3, 40}};
    EXPECT_EQ(table.PickEnemyLevel(8, 40), 0);
}

TEST(GameplayControllerDraws, BoostersComeFromTheOwnRowOrRowFour) {
    const GameLevelDatas table = SmallTable();
    EXPECT_EQ(table.PickBooster(0, 49)->boosterType, BoosterType::LifeBooster);
    EXPECT_EQ(table.PickBooster(0, 50)->boosterType, BoosterType::ExpBooster);
    EXPECT_EQ(table.PickBooster(2, 0)->boosterType, BoosterType::Chest);  // no row 3
    EXPECT_EQ(table.PickBooster(9, 99)->value, 4);
    EXPECT_FALSE(table.PickBooster(1, 0)) << "row 2 stands, with no boosters";
    const std::vector<BoosterRate> pack{{BoosterType::Boom, 30, 0}};
    platform::Random::Seed(3);
    int none = 0;
    for (int i = 0; i < 200; ++i) none += GameplayController::GetBoosterOnPack(pack) == nullptr;
    EXPECT_GT(none, 100);  // draws of 30 and above find no entry
}

TEST(GameplayControllerDraws, SpecialMonstersStayNearThePlayersLevel) {
    struct Case {
        int playerLevel, lowest, highest;
    };
    platform::Random::Seed(5);
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 2}, Case{2, 0, 6}, Case{8, 6, 12}}) {
        int seenLowest = 1000, seenHighest = -1000;
        for (int i = 0; i < 500; ++i) {
            const int level = GameplayController::GetSpecialMonsterLevel(c.playerLevel);
            seenLowest = std::min(seenLowest, level);
            seenHighest = std::max(seenHighest, level);
        }
        EXPECT_EQ(seenLowest, c.lowest) << c.playerLevel;
        EXPECT_EQ(seenHighest, c.highest) << c.playerLevel;
    }
}

// The combo steps announced while it lives.
struct ComboNotes {
    ComboNotes() {
        game::framework::MessageSystem::StartListening(
            game::framework::MessageKey::ProgressBooster::ShowOrUpdateComboProgress,
            game::framework::Listener::Of(this, &ComboNotes::Note));
    }
    ~ComboNotes() {
        game::framework::MessageSystem::StopListening(
            game::framework::MessageKey::ProgressBooster::ShowOrUpdateComboProgress,
            game::framework::Listener::Of(this, &ComboNotes::Note));
    }
    void Note(std::int32_t count) { killed.push_back(count); }
    std::vector<std::int32_t> killed;
};

// The real field, with the creature parked above the monsters' rows so that nothing touches it.
class GameplayControllerTest : public PlayFieldFixture {
protected:
    static constexpr platform::Vector3 kParked{0, 9.0f, 0};

    void Park() { player->transform().SetPosition(kParked); }
    std::size_t Listed() const { return director->monsterList->size(); }
    static std::vector<game::playfield::Booster*> ActiveBoosters() {
        return platform::FindObjectsOfType<game::playfield::Booster>();
    }
};

TEST_F(GameplayControllerTest, PausedFromTheFirstFramePlacesOneMonsterOnly) {
    LoadField();  // the start options hold the game paused from the first frame
    Park();
    EXPECT_EQ(Listed(), 1u);
    Step(600);
    EXPECT_EQ(Listed(), 1u);
    EXPECT_TRUE(ActiveBoosters().empty());

    platform::FindObjectOfType<game::ui::ChooseStartPopup>()->OnClickHide();
    StepSeconds(GameplayController::kMonsterPeriod + 2 * platform::headless::HeadlessBackend::kFrameSeconds);
    EXPECT_EQ(Listed(), 2u);
}

TEST_F(GameplayControllerTest, SpecialMonsterAndBoosterComeAfterFiveSeconds) {
    LoadRun();
    Park();
    StepSeconds(4.9f);
    EXPECT_TRUE(ActiveBoosters().empty());
    const auto fast = [] {
        int n = 0;
        for (Monster* m : ActiveMonsters()) n += m->speedMovement == GameplayController::kSpecialMonsterSpeed;
        return n;
    };
    EXPECT_EQ(fast(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(fast(), 1);
    EXPECT_EQ(ActiveBoosters().size(), 1u);
}

TEST_F(GameplayControllerTest, AWaveBringsTwentyMonstersAndNothingElseMeanwhile) {
    struct Case {
        int playerLevel, sideLowest, sideHighest;
    };
    for (const Case c : {Case{2, 2, 6}, Case{5, 3, 9}}) {
        LoadRun();
        Park();
        const std::size_t before = Listed();
        director->GeneralWaveEnemy(c.playerLevel);
        std::vector<std::size_t> sizes;
        while (director->isSpawnWaveMonster) {
            sizes.push_back(Listed() - before);
            Step();
        }
        // Only the wave's three steps add monsters: 6, then 8, then 6.
        for (std::size_t added : sizes) EXPECT_TRUE(added == 6 || added == 14) << added;
        ASSERT_EQ(Listed() - before, 20u);
        const auto& listed = *director->monsterList;
        for (std::size_t i = before; i < listed.size(); ++i) {
            const bool topOrBottom = i - before == 12 || i - before == 13;
            const int lowest = topOrBottom ? c.playerLevel : c.sideLowest;
            const int highest = topOrBottom ? c.playerLevel + 1 : c.sideHighest;
            EXPECT_GE(listed[i]->Level(), lowest) << i - before;
            EXPECT_LE(listed[i]->Level(), highest) << i - before;
        }
        Step();
        EXPECT_EQ(Listed() - before, 21u) << "an ordinary monster follows on the next frame";
        platform::SceneManager::UnloadSceneAsync("Gameplay");
        Step(2);
    }
}

TEST_F(GameplayControllerTest, KillAllGrantsTheSumAndSparesTheBoss) {
    LoadRun();
    Park();
    player->InitPlayer(20);
    director->GeneralWaveEnemy(20);
    director->GeneralBoss(25);
    StepSeconds(1.1f);
    int sum = 0, ordinary = 0;
    for (Monster* m : *director->monsterList) {
        sum += GameConstant::GetExp(m->Level());
        ++ordinary;
    }
    ComboNotes combo;
    const int killsBefore = player->Kill();
    const int expBefore = player->CurrentExp();
    ASSERT_LT(expBefore + sum, player->ExpNeedToUpLevel());

    player->PlayerTakeItem(BoosterType::Boom, 0);
    EXPECT_EQ(player->CurrentExp(), expBefore + sum);
    EXPECT_EQ(player->Kill(), killsBefore + ordinary);
    EXPECT_TRUE(director->monsterList->empty());
    EXPECT_EQ(combo.killed, std::vector<std::int32_t>{ordinary});
    const auto alive = ActiveMonsters();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_EQ(alive[0]->MonsterType(), MonsterType::Boss);
}

TEST_F(GameplayControllerTest, KillAllThatLevelsUpLandsATenthIntoTheNextLevel) {
    LoadRun();
    Park();
    player->InitPlayer(1);
    player->currentExp = 80;  // of 83
    director->GeneralWaveEnemy(1);
    StepSeconds(0.1f);
    director->KillAllEnemyInList();
    EXPECT_EQ(player->Level(), 2);
    EXPECT_EQ(player->CurrentExp(), 18);  // 3 + 184 / 10 granted: 3 fill level 1, 18 are left
}

TEST_F(GameplayControllerTest, LowLifeTakesTheSavePackageOverAReservedFightingBooster) {
    LoadRun();
    Park();
    director->savePackage = {{BoosterType::Chest, 100, 0}};
    director->fightingPackage = {{BoosterType::Boom, 100, 0}};
    director->GeneralWaveEnemy(2);
    ASSERT_EQ(director->boosterWaitSpawn.boosterType, BoosterType::Boom);
    player->life = 2;
    director->timeCountDownSpawnBooster = 0;
    Step();
    auto boosters = ActiveBoosters();
    ASSERT_EQ(boosters.size(), 1u);
    EXPECT_EQ(boosters[0]->BoosterType(), BoosterType::Chest);
    EXPECT_EQ(director->boosterWaitSpawn.boosterType, BoosterType::None) << "the reservation is used up";

    player->life = 3;
    director->GeneralBoss(12);
    director->timeCountDownSpawnBooster = 0;
    Step();
    int booms = 0;
    for (auto* b : ActiveBoosters()) booms += b->BoosterType() == BoosterType::Boom;
    EXPECT_EQ(booms, 1);
}

TEST_F(GameplayControllerTest, ADrawOfNothingPlacesNothingAndLogsOnce) {
    LoadRun();
    Park();
    testing_support::LogCapture log;
    director->savePackage = {{BoosterType::Chest, 0, 0}};  // no draw is below 0
    player->life = 1;
    for (int i = 0; i < 3; ++i) {
        director->timeCountDownSpawnBooster = 0;
        Step();
    }
    EXPECT_TRUE(ActiveBoosters().empty());
    EXPECT_EQ(log.AtLeast(spdlog::level::err).size(), 1u);
}

TEST_F(GameplayControllerTest, NothingSpawnsWhileTheCreatureIsDead) {
    LoadRun();
    Park();
    player->PlayerDie();
    const std::size_t before = Listed();
    const float countdown = director->timeCountDownSpawnBooster;
    StepSeconds(0.5f);  // before the stand-in takes the field home
    EXPECT_EQ(Listed(), before);
    EXPECT_EQ(director->timeCountDownSpawnBooster, countdown);
}

}  // namespace
}  // namespace playfield_test
