#include "playfield/player/player.h"

#include <algorithm>

#include <fmt/format.h>

#include "audio/sound_manager.h"
#include "audio/vibrator.h"
#include "framework/game_manager.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "playfield/camera_controller.h"
#include "playfield/player/i_detect_collison.h"
#include "playfield/player/i_field_director.h"
#include "playfield/player/life_bar.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/core/random.h"
#include "platform/render/skeleton.h"
#include "platform/render/text_renderer.h"
#include "platform/tween/tween_sequence.h"
#include "rules/game_constant.h"
#include "rules/game_level_datas.h"
#include "rules/weighted_pick.h"
#include "services/tracking.h"

namespace game::playfield {
namespace {
using audio::SoundGamePlay;
using audio::SoundManager;
using audio::SoundUI;
using framework::MessageKey;
using framework::MessageSystem;
using rules::BoosterType;
using rules::GameConstant;

constexpr float kSoftVolume = 0.5f;
constexpr float kFullVolume = 1.0f;
constexpr int kPercent = 100;
// The wave warning comes at a quarter of the requirement in the first levels, at half above them.
constexpr int kWaveParts = 4;
constexpr int kWaveLateFromLevel = 6;
// The boss warning comes at a fifth of the requirement times a factor that grows with the level.
constexpr int kBossParts = 5;
constexpr int kBossMiddleFromLevel = 16;
constexpr int kBossLateFromLevel = 21;

// Starting and stopping both build their listener here, so the two name the same object and
// method.
framework::MessageListener<BoosterType, std::int32_t> UseBoosterListener(Player* player) {
    return framework::Listener::Of(player, &Player::PlayerTakeItem);
}

}  // namespace

void Player::OnCreate() {
    instance.Publish(*this);
    services::Tracking::SetPlayerProbe([]() -> std::optional<services::Tracking::PlayerSnapshot> {
        // The probe outlives this object, so it goes through instance and reports nothing once the
        // creature has withdrawn.
        if (!instance) return std::nullopt;
        return services::Tracking::PlayerSnapshot{instance->level, instance->life};
    });
}

void Player::OnDestroy() { instance.Withdraw(*this); }

void Player::OnStart() { SetupStates(); }

// Reached from OnStart and from InitPlayer, whichever comes first; the flag lets the states be set
// up once only. InitPlayer needs them ready because it ends by calling levelUp.
void Player::SetupStates() {
    if (statesReady_) return;
    statesReady_ = true;
    control.Setup(*this);
    levelUp.Setup(*this);
}

void Player::OnEnable() {
    MessageSystem::StartListening(MessageKey::Player::PlayerClickUseBooster, UseBoosterListener(this));
}

void Player::OnDisable() {
    MessageSystem::StopListening(MessageKey::Player::PlayerClickUseBooster, UseBoosterListener(this));
}

void Player::OnTriggerEnter(platform::Collider2D& other) {
    // Objects without the interface are ignored; the others decide for themselves what the contact
    // does.
    if (auto* touched = other.gameObject().GetComponent<IDetectCollison>()) touched->DetectCollision(*this);
}

void Player::InitPlayer(int newLevel) {
    LE_ASSERT_MAIN_THREAD();
    SetupStates();
    level = newLevel;
    expNeedToUpLevel = GameConstant::GetExpNeedToLevelUp(level);
    if (!isMaxLevel) ShowLevelLabel();
    if (skeletonAnimation) {
        ShowSkin();
        skeletonAnimation->SetToSetupPose();
    }
    levelUp.LevelUp();
}

void Player::ShowLevelLabel() {
    if (!txtLevel) return;
    // Assigning to the kept string reuses its storage, and the shown level is one above the stored
    // one.
    labelText_.assign("lv ");
    labelText_ += fmt::format_int(level + 1).c_str();
    txtLevel->SetText(labelText_);
}

void Player::ShowSkin() {
    skeletonAnimation->SetSkin(GameConstant::GetSkin(level));
}

void Player::UpdateCurrentExp(int exp) {
    LE_ASSERT_MAIN_THREAD();
    currentExp += exp;
    RaiseWarnings();

    const int requirementBefore = expNeedToUpLevel;
    if (currentExp >= requirementBefore) {
        if (auto* game = framework::GameManager::Instance()) game->levelUpCount += 1;
        currentExp -= requirementBefore;
        level += 1;
        expNeedToUpLevel = GameConstant::GetExpNeedToLevelUp(level);
        isSpawnWaveOnLevel = false;
        UpdateViewPlayer();
        GotoState(levelUp);
    }
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateExp, std::int32_t{exp},
                                std::int32_t{requirementBefore}, std::int32_t{expNeedToUpLevel});
}

void Player::RaiseWarnings() {
    if (!isSpawnWaveOnLevel && level >= 2) {
        const int k = level < kWaveLateFromLevel ? 1 : 2;
        if (currentExp >= GameConstant::GetIndexProgress(kWaveParts, expNeedToUpLevel) * k) {
            isSpawnWaveOnLevel = true;
            SoundManager::PlaySoundUI(SoundUI::SFX_UI_WARNING, kWarningVolume);
            auto self = RefAs<Player>();
            MessageSystem::TriggerEvent(MessageKey::GameUI::ShowWarningPanel, false, framework::Callback([self] {
                                            if (self && self->field.director)
                                                self->field.director->GeneralWaveEnemy(self->level);
                                        }));
        }
    }
    if (!isSpawnBossOnLevel && level >= levelSpawnBoss - 1) {
        int m = 1;
        if (level >= kBossLateFromLevel) m = platform::Random::Range(3, 5);
        else if (level >= kBossMiddleFromLevel) m = 2;
        if (currentExp >= (expNeedToUpLevel / kBossParts) * m) {
            isSpawnBossOnLevel = true;
            levelSpawnBoss += kBossLevelStep;
            SoundManager::PlaySoundUI(SoundUI::SFX_UI_WARNING, kWarningVolume);
            auto self = RefAs<Player>();
            MessageSystem::TriggerEvent(MessageKey::GameUI::ShowWarningPanel, true, framework::Callback([self] {
                                            if (self && self->field.director)
                                                self->field.director->GeneralBoss(self->level +
                                                                                  kBossLevelStep);
                                        }));
            isSpawnBossOnLevel = false;
        }
    }
}

void Player::UpdateViewPlayer() {
    LE_ASSERT_MAIN_THREAD();
    if (skeletonAnimation) {
        ShowSkin();
        skeletonAnimation->SetToSetupPose();
        skeletonAnimation->ClearTracks();
        const char* state = control.IsValidInput() ? "run" : "idle";
        if (auto* entry = skeletonAnimation->SetAnimation(0, GameConstant::GetSkinName(level, state), true))
            entry->mixDuration = 0;
    }
    if (!isMaxLevel) ShowLevelLabel();
}

void Player::PlayerTakeDamage() {
    LE_ASSERT_MAIN_THREAD();
    if (isDead || !canTakeDame || isInvulnerable) return;
    SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_COLLISION, kSoftVolume);
    if (showHitEffect) showHitEffect();
    if (CameraController* camera = field.camera.Get()) camera->ShakeCamera(kHitShakePower);
    countDownTakeDame = StartRoutine(CountDownTakeDame(kHitInvulnerableSeconds, nullptr));

    life = std::clamp(life - 1, 0, kMaxLife);
    AddLifeFill(-kLifeFillStep);
    if (lifeBackup > 0) {
        PlayBoostAnimation(healBoosterEffect, "heal", kHealSeconds, false);
        life = std::clamp(life + 1, 0, kMaxLife);
        if (lifeBackupIcon) lifeBackupIcon->SetActive(false);
        AddLifeFill(kLifeFillStep);
        lifeBackup = 0;
    }
    if (life <= 0) {
        services::Tracking::SendLoseGame(services::Tracking::Param::pEleHeart);
        PlayerDie();
    }
    audio::Vibrator::Vibrate(audio::Vibrator::kDefaultMilliseconds);
}

void Player::AddLifeFill(float amount) {
    if (fill) fill->SetFillAmount(fill->fillAmount() + amount);
}

// Protects the creature for the given time, then runs the callback if there is one. Stopping the
// routine early skips both the reset of canTakeDame and the callback, so whoever stops it has to
// start another.
platform::Routine Player::CountDownTakeDame(float timeCountDown, std::function<void()> callback) {
    canTakeDame = false;
    co_await platform::WaitForSeconds{timeCountDown};
    canTakeDame = true;
    if (callback) callback();
}

void Player::PlayerDie() {
    LE_ASSERT_MAIN_THREAD();
    if (isDead) return;
    isDead = true;
    SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_DIE, kSoftVolume);
    if (skeletonAnimation) {
        skeletonAnimation->SetToSetupPose();
        skeletonAnimation->ClearTracks();
        if (auto* entry = skeletonAnimation->SetAnimation(0, GameConstant::GetSkinName(level, "die"), false))
            entry->mixDuration = 0;
    }
    platform::Sequence::Create()
        .AppendInterval(kLosePopupDelaySeconds)
        .AppendCallback([] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowLosePopup); })
        .SetUpdate(true)
        .SetTarget(gameObject());
}

void Player::PlayerRevive() {
    LE_ASSERT_MAIN_THREAD();
    isDead = false;
    control.isCanMove = true;
    canTakeDame = false;
    if (skeletonAnimation) {
        skeletonAnimation->SetToSetupPose();
        skeletonAnimation->ClearTracks();
        if (auto* entry = skeletonAnimation->SetAnimation(0, GameConstant::GetSkinName(level, "idle"), false))
            entry->mixDuration = 0;
    }
    PlayerTakeItem(BoosterType::LifeBooster, 0);
    PlayerTakeItem(BoosterType::ShieldBooster, static_cast<int>(kReviveShieldSeconds));
}

void Player::PlayerTakeItem(BoosterType boosterType, int value) {
    LE_ASSERT_MAIN_THREAD();
    switch (boosterType) {
        case BoosterType::LifeBooster:
            SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_HEAL, kSoftVolume);
            BoostLife();
            break;
        case BoosterType::ShieldBooster:
            SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_SHIELD, kFullVolume);
            BoostShield(static_cast<float>(value));
            break;
        case BoosterType::ExpBooster:
            SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_EXPUP, kFullVolume);
            BoostExp(value);
            break;
        case BoosterType::Boom:
            SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_BOOM, kSoftVolume);
            Boom();
            break;
        case BoosterType::MaxLevelBooster:
            SoundManager::PlaySoundGamePlay(SoundGamePlay::SFX_GAMEPLAY_LEVELMAX, kSoftVolume);
            BoostMaxLevel();
            break;
        case BoosterType::Chest:
            SoundManager::PlaySoundUI(SoundUI::SFX_UI_COINCOLLECT, kSoftVolume);
            BoostCoin(value);
            break;
        default:
            break;
    }
}

void Player::PlayBoostAnimation(platform::SkeletonAnimation* booster, const std::string& nameBooster, float delay,
                                bool loop) {
    if (!booster) return;
    platform::GameObject& view = booster->gameObject();
    platform::Sequence::Create()
        .AppendCallback([&view, booster, nameBooster, loop] {
            // The name is captured by copy, since the caller's string may be gone by the time this
            // runs.
            view.SetActive(true);
            booster->SetToSetupPose();
            booster->SetAnimation(0, nameBooster, loop);
        })
        .AppendInterval(delay)
        .AppendCallback([&view] { view.SetActive(false); })
        .SetTarget(view);
}

void Player::BoostLife() {
    LE_ASSERT_MAIN_THREAD();
    if (isDead) return;
    PlayBoostAnimation(healBoosterEffect, "heal", kHealSeconds, false);
    if (life < kMaxLife) {
        life = std::clamp(life + GameConstant::lifeBooster, 0, kMaxLife);
        AddLifeFill(kLifeFillStep);
    } else if (lifeBackup <= 0) {
        if (lifeBackupIcon) lifeBackupIcon->SetActive(true);
        lifeBackup = std::clamp(lifeBackup + 1, 0, kMaxLifeBackup);
    }
}

void Player::BoostShield(float timeCountDown) {
    LE_ASSERT_MAIN_THREAD();
    if (isDead) return;
    isShieldOn = true;
    StopRoutine(countDownTakeDame);
    if (shieldBoosterEffect) shieldBoosterEffect->SetActive(true);
    auto self = RefAs<Player>();
    countDownTakeDame = StartRoutine(CountDownTakeDame(timeCountDown, [self] {
        if (!self) return;
        self->isShieldOn = false;
        if (self->shieldBoosterEffect) self->shieldBoosterEffect->SetActive(false);
    }));
    MessageSystem::TriggerEvent(MessageKey::ProgressBooster::ShowShieldProgress, timeCountDown);
}

void Player::BoostExp(int value) {
    LE_ASSERT_MAIN_THREAD();
    PlayBoostAnimation(expUpBoosterEffect, "expup", kExpUpSeconds, false);
    UpdateCurrentExp(value * expNeedToUpLevel / kPercent);
}

void Player::Boom() {
    LE_ASSERT_MAIN_THREAD();
    if (IFieldDirector* director = field.director.Get()) director->KillAllEnemyInList();
}

void Player::BoostMaxLevel() {
    LE_ASSERT_MAIN_THREAD();
    if (isDead) return;
    StopRoutine(countDownLvMax);
    countDownLvMax = StartRoutine(CountDownBoostMaxLevel());
    MessageSystem::TriggerEvent(MessageKey::ProgressBooster::ShowLevelMaxProgress);
}

platform::Routine Player::CountDownBoostMaxLevel() {
    if (fullLvBoosterEffect) {
        fullLvBoosterEffect->gameObject().SetActive(true);
        fullLvBoosterEffect->SetToSetupPose();
        fullLvBoosterEffect->SetAnimation(0, "fullxp", true);
    }
    if (txtLevel) txtLevel->SetText("LV MAX");
    transform().SetLocalScale({kMaxLevelScale, kMaxLevelScale, 1});
    isMaxLevel = true;
    co_await platform::WaitForSeconds{kMaxLevelSeconds};
    if (fullLvBoosterEffect) fullLvBoosterEffect->gameObject().SetActive(false);
    transform().SetLocalScale({1, 1, 1});
    // Must be false before UpdateViewPlayer, which leaves the label alone during the form. That
    // call also shows a level gained meanwhile.
    isMaxLevel = false;
    UpdateViewPlayer();
}

void Player::BoostCoin(int /*value*/) {
    LE_ASSERT_MAIN_THREAD();
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, std::int32_t{GetCoinBoost()});
}

int Player::GetCoinBoost() const {
    const int draw = rules::DrawRate();
    const IFieldDirector* director = field.director.Get();
    const rules::GameLevelDatas* table = director ? director->GameLevelDatas() : nullptr;
    return table ? table->PickCoins(level, draw) : rules::GameLevelDatas::kNoCoinChosenAmount;
}

}  // namespace game::playfield
