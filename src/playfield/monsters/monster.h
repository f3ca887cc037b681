#pragma once
// Monster: a monster crossing the play field from one side edge to the other. Its level label is
// red while it is stronger than the creature and white otherwise, ringed in dark ink so that both
// read on every skin; its size follows the level gap to the creature (a tenth per level). The
// creature eats it when its level is not above the creature's (or while the creature's
// maximum-level form lasts) and is hurt by it otherwise. The boss is a slow monster with a skin of
// its own, no label, and an attack area that comes out after its arrival.
//
// Monsters live in the monster pool and are reused: Init resets everything a spawn shows or
// decides. A monster that died stays active until the pool takes it back at the next frame; while
// `isDead` it neither moves nor answers contacts. Movement runs on scaled time and holds while the
// creature is dead. What it meets on the field (the creature, its pool, the kill effects' pool, the
// camera) comes in `field`, which whoever places it hands over before Init. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/time/routine.h"
#include "playfield/monsters/monster_type.h"
#include "playfield/play_field.h"
#include "playfield/player/i_detect_collison.h"
#include "rules/game_constant.h"

namespace platform {
class GameObject;
class SkeletonAnimation;
class TextRenderer;
}  // namespace platform

namespace game::playfield {

class Monster;
// The monsters in play, as the spawn director keeps them; a monster leaves the list it holds when
// it dies (unless the kill-all took the whole list at once).
using MonsterList = std::vector<Monster*>;

class Monster : public platform::Component, public IDetectCollison {
public:
    static constexpr float kDefaultSpeed = 1;                    // world units per second
    static constexpr float kDefaultAnimationTimeScale = 2;       // of UpdateSpeedMovement
    static constexpr float kScalePerLevel = 0.1f;                // size change per level of difference
    static constexpr float kSpawnOutsideView = 1;                // monsters enter this far beyond the edge
    // and leave this far beyond the other, the margin past which anything on the field has left the view
    static constexpr float kOutsideViewMargin = rules::GameConstant::outsideCameraMargin;
    static constexpr float kEatVolume = 0.5f;
    static constexpr float kKillEffectSeconds = 1.0f;
    static constexpr float kBossAttackDelaySeconds = 1.8f;       // from the boss's spawn to its attack
    static constexpr float kBossAttackSeconds = 1.2f;            // from its attack to the attack area
    static constexpr float kBossVolume = 0.5f;
    static constexpr float kBossShakePower = 0.4f;
    static constexpr int kBossVibrationMilliseconds = 250;
    static constexpr float kBossEffectScale = 1.5f;
    static constexpr float kBossEffectGrowSeconds = 0.25f;
    // The label never shrinks below this on screen, so that small monsters stay readable; a monster
    // drawn smaller than kHiddenLabelScale shows none.
    static constexpr float kMinLabelScale = 0.7f;
    static constexpr float kHiddenLabelScale = 0.05f;

    // ---- Editor values (the monster template) ----
    platform::SkeletonAnimation* skeletonAnimation = nullptr;  // the body, also its renderer
    platform::GameObject* bodyView = nullptr;                  // mirrored to face the way it goes
    platform::GameObject* label = nullptr;                     // holds txtLevel
    platform::TextRenderer* txtLevel = nullptr;                // rich text
    platform::GameObject* bossEffect = nullptr;                // the boss's attack area and its look

    // ---- Wiring: the run's field, handed over by the spawner before Init ----
    PlayField field;

    // ---- State ----
    // Kind of this spawn.
    playfield::MonsterType monsterType = playfield::MonsterType::Monster;
    float speedMovement = kDefaultSpeed;
    float direction = 1;  // +1 moving right, -1 moving left
    int level = 0;        // 0-based, shown plus 1
    bool isDead = false;
    // The list the monster leaves when it dies; the spawner hands its own after Init (the boss keeps
    // whatever it last had).
    std::shared_ptr<MonsterList> monsters = std::make_shared<MonsterList>();
    int skinBoss = 0;  // the boss skin number chosen at Init

    playfield::MonsterType MonsterType() const { return monsterType; }
    int Level() const { return level; }

    // A fresh spawn at a side point: type, level, speed 1, label, skin, run animation, size, facing
    // and draw order, against the level of the field's creature; a boss also starts its arrival
    // routine.
    void Init(int level, platform::Vector2 position,
              playfield::MonsterType monsterType = playfield::MonsterType::Monster, int sorting = 0);
    void UpdateSpeedMovement(float value, float timeScaleAnimation = kDefaultAnimationTimeScale);
    // The label against the creature's 0-based `playerLevel` (nothing for a boss).
    void UpdateColorLevelText(int playerLevel);
    // The size against the creature's 0-based `playerLevel`.
    void UpdateScaleMonster(int playerLevel);
    // Eaten or hurting, by the two levels; the boss kills unless the shield is on. Nothing while
    // this monster or the creature is dead.
    void DetectCollision(Player& player) override;
    // Gone from the field: `isPlayerKill` counts it and leaves a kill effect (with its experience
    // and combo step unless `isDeadAll`, when the kill-all grants them for every monster at once).
    // The pool takes the object back at the next frame.
    void Die(bool isPlayerKill = false, bool isDeadAll = false);
    // Beyond a side edge by the margin.
    bool IsOutSideCamera() const;
    // The body's draw order from the row of spawn point `sorting`; any other value leaves it.
    void SetSortingLayer(int sorting);
    // The boss skin a few looks ahead of those of the creature at 0-based `playerLevel`, or a random one.
    static int GetSkinBoss(int playerLevel);
    // The skin GetSkinBoss gives at `playerLevel` when one is far enough ahead; none when it draws
    // one at random. Draws nothing from the random generator.
    static std::optional<int> NextBossSkin(int playerLevel);
    void StartPlayBossEffect();
    // Places the monster just outside the edge of `position` and faces it inwards; the direction.
    int GetDirection(platform::Vector2 position);

    void Update() override;

private:
    platform::Routine BossEffect();
    // Skin, setup pose and `animation` from its start on track 0, the only track the body uses.
    void ShowAnimation(const std::string& skin, const std::string& animation, bool loop);
    void SetLabelText(int playerLevel);
    // The field's creature's level; 0 without one.
    int PlayerLevel() const;

    // Kept between spawns so that relabelling does not allocate.
    std::string labelText_;
};

}  // namespace game::playfield
