#pragma once
// GameplayController: the director of a run. Every frame it counts down three timers on scaled time
// and puts new things on the field when they run out: an ordinary monster drawn from the level table
// every 0.6 s, a fast special monster near the creature's level every 3 s, a drifting booster every
// 10 s (a spawn happens on the first frame its countdown is at or below 0, so the first ordinary
// monster comes on the very first frame). On the creature's warnings it spawns a wave of twenty
// monsters round the edges (ordinary and special spawning wait meanwhile) or the boss. It keeps the
// ordinary monsters in play, so that it can kill them all at once and bring their size and label up
// to date at each level change. Nothing spawns and no countdown moves while the creature is dead.
//
// Draws and pools that yield nothing are never followed: that tick places nothing and the error is
// logged once. Everything comes from the pools; the director makes and destroys no objects itself.
// The creature, the camera and the pools come in `field`, which the scene hands over when it wires
// the run; the director hands it on to each monster and booster it places. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/scene_instance.h"
#include "platform/core/component.h"
#include "platform/time/routine.h"
#include "playfield/monsters/monster.h"
#include "playfield/play_field.h"
#include "playfield/player/i_field_director.h"
#include "rules/level_data.h"

namespace platform {
class ObjectTemplate;
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace game::rules {
class GameLevelDatas;
}  // namespace game::rules

namespace game::playfield {

class GameplayController : public platform::Component, public IFieldDirector {
public:
    static constexpr float kMonsterPeriod = 0.6f;
    static constexpr float kSpecialMonsterPeriod = 3;
    static constexpr float kFirstSpecialMonsterSeconds = 5;
    static constexpr float kFirstBoosterSeconds = 5;
    static constexpr float kBoosterPeriod = 10;
    static constexpr float kSpecialMonsterSpeed = 2.5f;
    static constexpr float kSpecialMonsterAnimationScale = 2;
    static constexpr float kBossSpeed = 0.5f;
    static constexpr float kBossAnimationScale = 1;
    static constexpr float kWaveStepSeconds = 0.5f;
    static constexpr std::size_t kReservedMonsters = 64;
    static constexpr int kSaveLife = 2;  // at or below this many lives with no backup, boosters help
    // A tenth of the next requirement: where a kill-all that levels the creature up leaves it.
    static constexpr int kBoomNextLevelPercent = 10;
    static constexpr std::array<int, 6> kWaveFirstSet{0, 1, 6, 7, 8, 9};
    static constexpr std::array<int, 6> kWaveSecondSet{2, 3, 4, 5, 10, 11};

    // The director of the running scene.
    static inline framework::SceneInstance<GameplayController> instance;

    // ---- Editor values ----
    std::shared_ptr<platform::ObjectTemplate> monster;  // the monster template handed to the pool
    platform::Ref<platform::SpriteRenderer> mapBackground;  // on the scene's own "Map" root
    std::vector<std::shared_ptr<platform::Sprite>> maps;  // the backgrounds to choose from
    std::vector<rules::BoosterRate> savePackage;      // while the creature is low on life
    std::vector<rules::BoosterRate> fightingPackage;  // reserved at a wave or boss warning
    float timeDelaySpawnBooster = kBoosterPeriod;

    // ---- Wiring: the run's field, handed over by the scene ----
    PlayField field;

    // ---- State ----
    std::shared_ptr<MonsterList> monsterList = std::make_shared<MonsterList>();
    float timeSpawnMonster = 0;
    float timeCountDownSpawnBooster = kFirstBoosterSeconds;
    float timeSpawnSpecialMonster = kFirstSpecialMonsterSeconds;
    bool isSpawnWaveMonster = false;
    rules::BoosterRate boosterWaitSpawn;  // type None: nothing reserved

    const rules::GameLevelDatas* GameLevelDatas() const override { return gameLevelDatas.get(); }
    // Installs a table, for a director built without the resource store.
    void SetGameLevelDatas(std::shared_ptr<const rules::GameLevelDatas> table) { gameLevelDatas = std::move(table); }

    // What the creature sets off (IFieldDirector).
    void UpdateScaleAllMonster() override;
    void UpdateColorLevelAllMonster() override;
    void KillAllEnemyInList() override;
    void GeneralWaveEnemy(int playerLevel) override;
    void GeneralBoss(int level) override;

    // The draws, for the spawns and their tests: the level table's (GameLevelDatas::PickEnemyLevel and
    // PickBooster, 0 and none without a table) and the director's own.
    int GetLevelEnemy(int levelPlayer) const;
    static int GetSpecialMonsterLevel(int playerLevel);
    // None when the package has no entry above the draw.
    static const rules::BoosterRate* GetBoosterOnPack(const std::vector<rules::BoosterRate>& pack);
    std::optional<rules::BoosterRate> GetBooster(int levelPlayer) const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SpawnEnemyFollowLevelPlayer();
    void SpawnSpecialMonster();
    void SpawnBooster();
    // A monster at a random side point; none when the pool gives none.
    Monster* GeneralEnemy(int level, bool isSpecialEnemy);
    void GeneralBooster(const rules::BoosterRate& boosterRate, int levelPlayer);
    platform::Routine DelaySpawnEnemyInWave(int playerLevel);
    void SpawnMonsterInWave(int playerLevel, const std::array<int, 6>& set);
    void SpawnTopAndBotWave(int levelPlayer, int levelBoost, int point);
    // A monster from the pool, initialised and listed; none (and an error logged once) without one.
    Monster* PlaceMonster(int level, platform::Vector2 position, MonsterType type, int sorting, bool listed);
    void ReserveFightingBooster();
    void PickBackground();
    // Logs `message` once per director, for failures that would otherwise repeat every tick.
    void LogOnce(bool& logged, const std::string& message);
    void LogNoCamera();
    // The field's creature's level; 0 without one.
    int PlayerLevel() const;

    std::shared_ptr<const rules::GameLevelDatas> gameLevelDatas;
    MonsterList walkScratch_;  // the walks over the list go through it; it keeps its capacity
    bool loggedNoPlayer_ = false;
    bool loggedNoMonster_ = false;
    bool loggedNoBooster_ = false;
    bool loggedNoCamera_ = false;
};

}  // namespace game::playfield
