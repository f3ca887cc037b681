#include "playfield/director/gameplay_controller.h"

#include <algorithm>

#include "framework/load_resource_controller.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "playfield/boosters/booster.h"
#include "playfield/boosters/booster_pool.h"
#include "playfield/camera_controller.h"
#include "playfield/monsters/monster_pool.h"
#include "playfield/player/player.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "rules/game_constant.h"
#include "rules/game_level_datas.h"
#include "rules/weighted_pick.h"

namespace game::playfield {
namespace {
using rules::GameConstant;

constexpr int kWaveOffsetMin = -2, kWaveOffsetMinAtLevel2 = 0, kWaveOffsetMax = 5;
constexpr int kTopAndBottomBoostMax = 2;
constexpr int kBottomPointMin = 12, kBottomPointMax = 14;
constexpr int kTopPointMin = 14, kTopPointMax = 16;
constexpr int kReservedSidePoints = 4;  // the top and bottom rows, kept out of the side sets

// Walks `monsters` through `scratch`, so that a monster leaving the list meanwhile does not disturb
// the walk; the scratch keeps its capacity between walks.
template <class Visit>
void WalkCopy(const MonsterList& monsters, MonsterList& scratch, Visit visit) {
    scratch.assign(monsters.begin(), monsters.end());
    // Nothing called by `visit` may start another walk through the same scratch, since refilling
    // it would invalidate this loop.
    for (Monster* m : scratch) visit(*m);
    scratch.clear();
}

}  // namespace

void GameplayController::OnCreate() {
    instance.Publish(*this);
    // A wave on a crowded field fits without the lists growing while it spawns.
    monsterList->reserve(kReservedMonsters);
    walkScratch_.reserve(kReservedMonsters);
}

void GameplayController::OnDestroy() { instance.Withdraw(*this); }

void GameplayController::OnStart() {
    // A table installed earlier through SetGameLevelDatas is kept. With no table at all, ordinary
    // monsters get level 0 and boosters can come only from the two packages.
    if (!gameLevelDatas) gameLevelDatas = framework::LoadResourceController::GetGameLevelDatas();
    if (!gameLevelDatas) platform::LogError("GameplayController: no level table at its path");
    PickBackground();
}

void GameplayController::PickBackground() {
    if (!mapBackground || maps.empty()) return;
    mapBackground->sprite = maps[platform::Random::Range(0, static_cast<int>(maps.size()))];
}

// Callers that share a flag share its single message: whichever fails first is logged and the
// others stay silent. The text is passed as an argument, so braces in it are not read as a format.
void GameplayController::LogOnce(bool& logged, const std::string& message) {
    if (logged) return;
    logged = true;
    platform::LogError("{}", message);
}

void GameplayController::LogNoCamera() {
    LogOnce(loggedNoCamera_, "GameplayController: no camera controller");
}

void GameplayController::Update() {
    const Player* player = field.player.Get();
    if (player && player->IsDead()) return;
    const float delta = platform::Time::deltaTime();
    if (!isSpawnWaveMonster) {
        if (timeSpawnMonster > 0) {
            timeSpawnMonster -= delta;
        } else {
            SpawnEnemyFollowLevelPlayer();
            timeSpawnMonster = kMonsterPeriod;
        }
        if (timeSpawnSpecialMonster > 0) {
            timeSpawnSpecialMonster -= delta;
        } else {
            SpawnSpecialMonster();
            timeSpawnSpecialMonster = kSpecialMonsterPeriod;
        }
    }
    if (timeCountDownSpawnBooster > 0) {
        timeCountDownSpawnBooster -= delta;
    } else {
        SpawnBooster();
        timeCountDownSpawnBooster = timeDelaySpawnBooster;
    }
}

void GameplayController::SpawnEnemyFollowLevelPlayer() {
    const Player* player = field.player.Get();
    if (!player) return LogOnce(loggedNoPlayer_, "Player null or Die");
    GeneralEnemy(GetLevelEnemy(player->Level()), false);
}

int GameplayController::GetLevelEnemy(int levelPlayer) const {
    return gameLevelDatas ? gameLevelDatas->PickEnemyLevel(levelPlayer, rules::DrawRate())
                          : rules::GameLevelDatas::kNoEnemyChosenLevel;
}

// Takes and returns 0-based levels; the upper bounds are exclusive. Level 1 gives 0 to 2, level 2
// gives 0 to 6, and level 3 gives 1 to 7.
int GameplayController::GetSpecialMonsterLevel(int playerLevel) {
    if (playerLevel <= 0) return 0;
    if (playerLevel == 1) return platform::Random::Range(0, 3);
    if (playerLevel == 2) return platform::Random::Range(0, 7);
    return platform::Random::Range(playerLevel - 2, playerLevel + 5);
}

void GameplayController::SpawnSpecialMonster() {
    const Player* player = field.player.Get();
    if (!player) return LogOnce(loggedNoPlayer_, "Player null or Die");
    if (Monster* special = GeneralEnemy(GetSpecialMonsterLevel(player->Level()), true))
        special->UpdateSpeedMovement(kSpecialMonsterSpeed, kSpecialMonsterAnimationScale);
}

Monster* GameplayController::GeneralEnemy(int level, bool /*isSpecialEnemy*/) {
    const CameraController* camera = field.camera.Get();
    if (!camera) {
        LogOnce(loggedNoCamera_, "GameplayController: no camera controller to give spawn points");
        return nullptr;
    }
    const PointSpawnData point = camera->GetRandomPoint();
    return PlaceMonster(level, point.position, MonsterType::Monster, point.index, true);
}

Monster* GameplayController::PlaceMonster(int level, platform::Vector2 position, MonsterType type, int sorting,
                                          bool listed) {
    MonsterPool* pool = field.monsterPool.Get();
    Monster* placed = pool ? pool->GetMonsterPooling(monster, level, position) : nullptr;
    if (!placed) {
        LogOnce(loggedNoMonster_, "GameplayController: the monster pool gave no monster");
        return nullptr;
    }
    placed->field = field;
    placed->Init(level, position, type, sorting);
    if (listed) {
        monsterList->push_back(placed);
        placed->monsters = monsterList;
    }
    return placed;
}

void GameplayController::SpawnBooster() {
    const Player* player = field.player.Get();
    if (!player) return LogOnce(loggedNoPlayer_, "Player null or Die");
    if (player->Life() <= kSaveLife && player->LifeBackup() <= 0) {
        const rules::BoosterRate* saving = GetBoosterOnPack(savePackage);
        boosterWaitSpawn = saving ? *saving : rules::BoosterRate{};
    } else if (boosterWaitSpawn.boosterType == rules::BoosterType::None) {
        boosterWaitSpawn = GetBooster(player->Level()).value_or(rules::BoosterRate{});
    }
    if (boosterWaitSpawn.boosterType == rules::BoosterType::None) {
        LogOnce(loggedNoBooster_, "GameplayController: no booster drawn from the table or the packages");
        return;
    }
    GeneralBooster(boosterWaitSpawn, player->Level());
}

const rules::BoosterRate* GameplayController::GetBoosterOnPack(const std::vector<rules::BoosterRate>& pack) {
    return rules::PickByRate(pack, rules::DrawRate());
}

std::optional<rules::BoosterRate> GameplayController::GetBooster(int levelPlayer) const {
    LE_ASSERT_MAIN_THREAD();
    if (!gameLevelDatas) return std::nullopt;
    return gameLevelDatas->PickBooster(levelPlayer, rules::DrawRate());
}

void GameplayController::GeneralBooster(const rules::BoosterRate& boosterRate, int levelPlayer) {
    const rules::BoosterRate reserved = boosterRate;
    boosterWaitSpawn = rules::BoosterRate{};
    const CameraController* camera = field.camera.Get();
    if (!camera) return LogNoCamera();
    const platform::Vector2 point = camera->GetRandomTopPoint();
    BoosterPool* pool = field.boosterPool.Get();
    Booster* booster = pool ? pool->GetBoosterPooling(reserved.boosterType, point) : nullptr;
    if (!booster) return LogOnce(loggedNoBooster_, "GameplayController: the booster pool gave no booster");
    booster->field = field;
    booster->Init(point, reserved.value, levelPlayer);
}

void GameplayController::ReserveFightingBooster() {
    const rules::BoosterRate* fighting = GetBoosterOnPack(fightingPackage);
    // Replaces any earlier reservation; a draw that yields nothing clears it, and the next booster
    // tick then draws from the table.
    boosterWaitSpawn = fighting ? *fighting : rules::BoosterRate{};
}

void GameplayController::GeneralWaveEnemy(int playerLevel) {
    LE_ASSERT_MAIN_THREAD();
    ReserveFightingBooster();
    isSpawnWaveMonster = true;
    StartRoutine(DelaySpawnEnemyInWave(playerLevel));
}

// Places 6 + 6 + 2 + 6 = 20 monsters over two waits. The level is held by value, so the whole wave
// keeps the level given at the warning even if the creature grows meanwhile.
platform::Routine GameplayController::DelaySpawnEnemyInWave(int playerLevel) {
    SpawnMonsterInWave(playerLevel, kWaveFirstSet);
    co_await platform::WaitForSeconds{kWaveStepSeconds};
    SpawnMonsterInWave(playerLevel, kWaveSecondSet);
    const int bottomBoost = platform::Random::Range(0, kTopAndBottomBoostMax);
    SpawnTopAndBotWave(playerLevel, bottomBoost, platform::Random::Range(kBottomPointMin, kBottomPointMax));
    const int topBoost = platform::Random::Range(0, kTopAndBottomBoostMax);
    SpawnTopAndBotWave(playerLevel, topBoost, platform::Random::Range(kTopPointMin, kTopPointMax));
    co_await platform::WaitForSeconds{kWaveStepSeconds};
    SpawnMonsterInWave(playerLevel, kWaveFirstSet);
    // Lets an ordinary monster come on the first running Update after the wave; the special timer
    // resumes from where it was held.
    timeSpawnMonster = 0;
    isSpawnWaveMonster = false;
}

void GameplayController::SpawnMonsterInWave(int playerLevel, const std::array<int, 6>& set) {
    const CameraController* camera = field.camera.Get();
    if (!camera) return LogNoCamera();
    const auto& points = camera->Points();
    const int count = std::min<int>((static_cast<int>(points.size()) - kReservedSidePoints) / 2, set.size());
    const int lowest = playerLevel == 2 ? kWaveOffsetMinAtLevel2 : kWaveOffsetMin;
    for (int i = 0; i < count; ++i) {
        const int level = playerLevel + platform::Random::Range(lowest, kWaveOffsetMax);
        PlaceMonster(level, camera->GetPointId(set[i]), MonsterType::Monster, 0, true);
    }
}

void GameplayController::SpawnTopAndBotWave(int levelPlayer, int levelBoost, int point) {
    const CameraController* camera = field.camera.Get();
    if (!camera) return LogNoCamera();
    PlaceMonster(levelPlayer + levelBoost, camera->GetPointId(point), MonsterType::Monster, 0, true);
}

void GameplayController::GeneralBoss(int level) {
    LE_ASSERT_MAIN_THREAD();
    ReserveFightingBooster();
    const CameraController* camera = field.camera.Get();
    if (!camera) return LogNoCamera();
    const PointSpawnData point = camera->GetRandomPointBooss();
    if (Monster* boss = PlaceMonster(level, point.position, MonsterType::Boss, point.index, false))
        boss->UpdateSpeedMovement(kBossSpeed, kBossAnimationScale);
}

int GameplayController::PlayerLevel() const {
    const Player* player = field.player.Get();
    return player ? player->Level() : 0;
}

void GameplayController::UpdateScaleAllMonster() {
    LE_ASSERT_MAIN_THREAD();
    const int playerLevel = PlayerLevel();
    WalkCopy(*monsterList, walkScratch_, [playerLevel](Monster& m) { m.UpdateScaleMonster(playerLevel); });
}

void GameplayController::UpdateColorLevelAllMonster() {
    LE_ASSERT_MAIN_THREAD();
    const int playerLevel = PlayerLevel();
    WalkCopy(*monsterList, walkScratch_, [playerLevel](Monster& m) {
        if (m.MonsterType() != MonsterType::Boss) m.UpdateColorLevelText(playerLevel);
    });
}

void GameplayController::KillAllEnemyInList() {
    LE_ASSERT_MAIN_THREAD();
    // The field's list starts again empty; the monsters killed here were in it.
    walkScratch_.clear();
    walkScratch_.swap(*monsterList);
    int killed = 0;
    int sum = 0;
    for (Monster* m : walkScratch_) {
        if (m->isDead || m->MonsterType() == MonsterType::Boss) continue;
        ++killed;
        sum += GameConstant::GetExp(m->Level());
        m->Die(true, true);
    }
    walkScratch_.clear();

    if (Player* player = field.player.Get()) {
        const int c = player->CurrentExp();
        const int n = player->ExpNeedToUpLevel();
        const int next = GameConstant::GetExpNeedToLevelUp(player->Level() + 1);
        const int grant = c + sum > n ? n - c + (next * kBoomNextLevelPercent) / 100 : sum;
        player->UpdateCurrentExp(grant);
    }
    framework::MessageSystem::TriggerEvent(framework::MessageKey::ProgressBooster::ShowOrUpdateComboProgress,
                                           std::int32_t{killed});
}

}  // namespace game::playfield
