#pragma once
// Player: the creature the user steers. It owns what a run counts about the creature: its level and
// the experience inside it, three lives and one backup life, the shield, the short invulnerability
// after a hit, the timed maximum-level form, death and revival, and every booster's effect. It raises
// the wave and boss warnings, and it is where contacts are noticed: each trigger contact is handed to
// the touched object's IDetectCollison, whose rules decide what happens.
//
// A state machine with two states: `control` (the drag) and `levelUp` (the step at each level
// change). Nothing runs before the first InitPlayer, which makes `control` current. The hit and shield
// countdowns, the maximum-level form and the overlays run on scaled time; the delay from death to the
// lose popup runs on real time. A dead creature does not die or get hurt again. The director that
// carries out its warnings and bombs, and the camera it shakes, come in `field`, which the scene hands
// over when it wires the run. Main thread only.
#include <functional>
#include <string>

#include "framework/fsm_system.h"
#include "framework/scene_instance.h"
#include "platform/time/routine.h"
#include "playfield/play_field.h"
#include "playfield/player/player_state_control.h"
#include "playfield/player/player_state_level_up.h"
#include "rules/booster_type.h"

namespace platform {
class Collider2D;
class GameObject;
class SkeletonAnimation;
class TextRenderer;
}  // namespace platform

namespace game::playfield {

class LifeBar;

class Player : public framework::FSMSystem {
public:
    static constexpr int kMaxLife = 3;
    static constexpr int kMaxLifeBackup = 1;
    static constexpr int kFirstLevelSpawnBoss = 10;
    static constexpr int kBossLevelStep = 5;
    // One life on the bar; added or taken away, never set from `life`.
    static constexpr float kLifeFillStep = 0.33333334f;
    static constexpr float kHitInvulnerableSeconds = 0.5f;
    static constexpr float kDefaultShieldSeconds = 10;
    static constexpr float kMaxLevelSeconds = 10;
    static constexpr float kMaxLevelScale = 1.5f;
    static constexpr float kLosePopupDelaySeconds = 0.8f;  // real time
    static constexpr float kReviveShieldSeconds = 5;
    static constexpr float kHealSeconds = 1.0f;
    static constexpr float kExpUpSeconds = 0.8f;
    static constexpr float kHitShakePower = 0.1f;
    static constexpr float kWarningVolume = 0.5f;
    static constexpr int kDefaultItemValue = 10;

    // The creature of the running scene; a later one replaces an earlier one.
    static inline framework::SceneInstance<Player> instance;

    // ---- States (their settings are editor values) ----
    PlayerState_Control control;
    PlayerState_LevelUp levelUp;

    // ---- Editor values ----
    platform::SkeletonAnimation* skeletonAnimation = nullptr;    // the body
    platform::SkeletonAnimation* healBoosterEffect = nullptr;    // "heal"; inactive when idle
    platform::SkeletonAnimation* expUpBoosterEffect = nullptr;   // "expup"; inactive when idle
    platform::SkeletonAnimation* fullLvBoosterEffect = nullptr;  // "fullxp" during the maximum-level form
    platform::GameObject* shieldBoosterEffect = nullptr;         // switched on while the shield lasts
    platform::TextRenderer* txtLevel = nullptr;
    LifeBar* fill = nullptr;                     // full at the start of a run
    platform::GameObject* lifeBackupIcon = nullptr;  // hidden at the start of a run
    // The HUD's hit flash, run when a hit lands; the scene wires it, the HUD being a layer above.
    std::function<void()> showHitEffect;

    // ---- Wiring: the run's field, handed over by the scene ----
    PlayField field;

    // ---- State ----
    int currentExp = 0;
    int expNeedToUpLevel = 0;
    int level = 0;  // 0-based, shown plus 1
    int life = kMaxLife;
    int lifeBackup = 0;
    int kill = 0;  // monsters eaten in this run: the run's score
    bool isMaxLevel = false;
    bool isShieldOn = false;
    bool canTakeDame = true;
    bool isDead = false;
    // Debug, never set by the game's flow: nothing hurts the creature, as under a shield that never
    // ends, whatever the countdowns do (a benchmark keeps a full field on it). It still eats, takes
    // boosters and dies when PlayerDie is called.
    bool isInvulnerable = false;
    bool isSpawnWaveOnLevel = false;
    bool isSpawnBossOnLevel = false;
    int levelSpawnBoss = kFirstLevelSpawnBoss;
    platform::RoutineHandle countDownTakeDame;
    platform::RoutineHandle countDownLvMax;

    int Life() const { return life; }
    int LifeBackup() const { return lifeBackup; }
    int Kill() const { return kill; }
    void SetKill(int value) { kill = value; }
    bool IsMaxLevel() const { return isMaxLevel; }
    // The boss and its attack spare a shielded creature.
    bool IsShieldOn() const { return isShieldOn || isInvulnerable; }
    int Level() const { return level; }
    bool IsDead() const { return isDead; }
    int ExpNeedToUpLevel() const { return expNeedToUpLevel; }
    int CurrentExp() const { return currentExp; }
    bool CanTakeDame() const { return canTakeDame; }

    // Puts the creature at `level` (a run's start or a jump to a higher level): requirement, label,
    // skin, and the level-change step. Binds the states first if the engine has not started the
    // creature yet, so a call before its first frame works the same.
    void InitPlayer(int level = 0);
    // Adds experience, raises the wave and boss warnings at their thresholds and levels up (at most
    // one level per call, the surplus kept).
    void UpdateCurrentExp(int exp);
    // Skin of the level, the run or idle animation, and the label unless the maximum form shows.
    void UpdateViewPlayer();
    // A hit: ignored while invulnerable (the countdown after a hit or the shield's, or isInvulnerable)
    // or dead.
    void PlayerTakeDamage();
    // Death: ignored while already dead.
    void PlayerDie();
    // Back after a rewarded advertisement: one more life and a short shield.
    void PlayerRevive();
    // The effect of a booster of that kind; `value` is what its kind reads (seconds, per cent).
    void PlayerTakeItem(rules::BoosterType boosterType, int value = kDefaultItemValue);
    void PlayBoostAnimation(platform::SkeletonAnimation* booster, const std::string& nameBooster,
                            float delay, bool loop = false);

    void BoostLife();
    void BoostShield(float timeCountDown = kDefaultShieldSeconds);
    void BoostExp(int value);
    void Boom();
    void BoostMaxLevel();
    void BoostCoin(int value);
    // Coins of a chest, drawn from the level table.
    int GetCoinBoost() const;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider2D& other) override;

private:
    platform::Routine CountDownTakeDame(float timeCountDown, std::function<void()> callback);
    platform::Routine CountDownBoostMaxLevel();
    void SetupStates();
    void ShowLevelLabel();
    void ShowSkin();
    void AddLifeFill(float amount);
    void RaiseWarnings();

    bool statesReady_ = false;
    std::string labelText_;  // kept between level changes so that relabelling does not allocate
};

}  // namespace game::playfield
