#include "playfield/monsters/monster.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "audio/sound_manager.h"
#include "audio/vibrator.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/render/skeleton.h"
#include "platform/render/text_renderer.h"
#include "platform/time/time.h"
#include "platform/tween/tween_transform.h"
#include "playfield/camera_controller.h"
#include "playfield/monsters/monster_pool.h"
#include "playfield/player/player.h"
#include "playfield/pools/effect_pool.h"
#include "rules/game_constant.h"
#include "services/tracking.h"

namespace game::playfield {
namespace {
using rules::GameConstant;

// Draw order of the row of each spawn point index (pairs of indices share a row): higher rows are
// drawn further back.
constexpr int kSortingOfRow[] = {0, -1, 1, -2, 2, 3, 4, -3};
// Two indices to a row, so 16 spawn points for the 8 rows above.
constexpr int kSpawnPointCount = 2 * static_cast<int>(std::size(kSortingOfRow));

// How many skin numbers ahead of the creature's look a boss's skin must be.
constexpr int kBossSkinLead = 6;

// The two boss skins whose attack is the second one.
bool AttacksWithSecondMove(int skinBoss) {
    return skinBoss == 24 || skinBoss == 11;
}
}  // namespace

void Monster::Init(int level_, platform::Vector2 position, playfield::MonsterType monsterType_, int sorting) {
    LE_ASSERT_MAIN_THREAD();
    StopAllRoutines();
    isDead = false;
    monsterType = monsterType_;
    level = level_;
    speedMovement = kDefaultSpeed;
    const int playerLevel = PlayerLevel();
    SetSortingLayer(sorting);
    if (bossEffect) bossEffect->SetActive(false);
    if (monsterType == playfield::MonsterType::Boss) {
        if (label) label->SetActive(false);
        if (txtLevel) txtLevel->SetText({});
        skinBoss = GetSkinBoss(playerLevel);
        ShowAnimation(GameConstant::SkinOfNumber(skinBoss), GameConstant::GetSkinBoss(skinBoss, "run"), true);
        StartPlayBossEffect();
    } else {
        if (label) label->SetActive(true);
        SetLabelText(playerLevel);
        std::string skin = GameConstant::GetSkin(level);
        if (skeletonAnimation && !skeletonAnimation->HasSkin(skin))
            skin = GameConstant::SkinOfNumber(platform::Random::Range(0, GameConstant::totalSkin));
        ShowAnimation(skin, GameConstant::GetSkinName(level, "run"), true);
    }
    if (skeletonAnimation) skeletonAnimation->timeScale = 1;
    UpdateScaleMonster(playerLevel);
    direction = static_cast<float>(GetDirection(position));
}

void Monster::ShowAnimation(const std::string& skin, const std::string& animation, bool loop) {
    if (!skeletonAnimation) return;
    skeletonAnimation->SetSkin(skin);
    skeletonAnimation->SetToSetupPose();
    // The body plays on track 0 alone, so replacing that track clears its tracks, and keeps the
    // track's storage for the next spawn instead of giving it back.
    skeletonAnimation->SetAnimation(0, animation, loop);
}

void Monster::UpdateSpeedMovement(float value, float timeScaleAnimation) {
    LE_ASSERT_MAIN_THREAD();
    speedMovement = value;
    if (skeletonAnimation) skeletonAnimation->timeScale = timeScaleAnimation;
}

int Monster::PlayerLevel() const {
    const Player* player = field.player.Get();
    return player ? player->Level() : 0;
}

void Monster::UpdateColorLevelText(int playerLevel) {
    LE_ASSERT_MAIN_THREAD();
    if (monsterType == playfield::MonsterType::Boss) return;
    SetLabelText(playerLevel);
}

void Monster::SetLabelText(int playerLevel) {
    if (!txtLevel) return;
    const char* colour = playerLevel < level ? "red" : "white";
    labelText_.clear();
    fmt::format_to(std::back_inserter(labelText_), "<color={}>Lv {}</color>", colour, level + 1);
    txtLevel->SetText(labelText_);
}

void Monster::UpdateScaleMonster(int playerLevel) {
    LE_ASSERT_MAIN_THREAD();
    const float s = static_cast<float>(level - playerLevel) * kScalePerLevel + 1;
    transform().SetLocalScale({s, std::abs(s), 1});
    if (!label) return;
    // The label grows and shrinks with the monster but never below a readable size.
    const float size = std::abs(s);
    if (size < kHiddenLabelScale) {
        label->transform().SetLocalScale(platform::Vector3::One());
        if (txtLevel) txtLevel->SetEnabled(false);
        return;
    }
    if (txtLevel) txtLevel->SetEnabled(true);
    const float shown = std::max(size, kMinLabelScale) / size;
    label->transform().SetLocalScale({s < 0 ? -shown : shown, shown, 1});
}

void Monster::SetSortingLayer(int sorting) {
    LE_ASSERT_MAIN_THREAD();
    if (sorting < 0 || sorting >= kSpawnPointCount || !skeletonAnimation) return;
    skeletonAnimation->sortingOrder = kSortingOfRow[sorting / 2];
}

// The sign of x alone picks the side: -5 places the monster at -6 moving right, 5 places it at 6
// moving left, and 0 counts as the right side.
int Monster::GetDirection(platform::Vector2 position) {
    const bool fromLeft = position.x < 0;
    const float x = fromLeft ? position.x - kSpawnOutsideView : position.x + kSpawnOutsideView;
    transform().SetPosition({x, position.y, 0});
    if (bodyView) bodyView->transform().SetLocalScale({fromLeft ? -1.0f : 1.0f, 1, 1});
    return fromLeft ? 1 : -1;
}

bool Monster::IsOutSideCamera() const {
    const float x = transform().position().x;
    // The margin must stay larger than kSpawnOutsideView, or a monster placed at the edge would
    // die on its first Update. With a view 10 wide, it enters at 6 and the limit is 6.25.
    const float edge = CameraController::CameraWidth() / 2 + kOutsideViewMargin;
    return x <= -edge || x >= edge;
}

void Monster::Update() {
    const Player* player = field.player.Get();
    if (isDead || (player && player->IsDead())) return;
    transform().Translate({direction * speedMovement * platform::Time::deltaTime(), 0, 0});
    if (IsOutSideCamera()) Die(false, false);
}

void Monster::DetectCollision(Player& player) {
    // A killed monster waits one more frame for its pool; a dead creature meets nothing.
    if (isDead || player.IsDead()) return;
    // Settled before the level test, so not even the maximum-level form can eat a boss.
    if (monsterType == playfield::MonsterType::Boss) {
        if (player.IsShieldOn()) {
            player.PlayerTakeDamage();
            return;
        }
        services::Tracking::SendLoseGame(services::Tracking::Param::pEleBoss);
        player.PlayerDie();
        return;
    }
    if (level <= player.Level() || player.IsMaxLevel()) {
        audio::SoundManager::PlaySoundGamePlay(audio::SoundGamePlay::SFX_GAMEPLAY_EAT, kEatVolume);
        Die(true, false);
        return;
    }
    player.PlayerTakeDamage();
}

void Monster::Die(bool isPlayerKill, bool isDeadAll) {
    LE_ASSERT_MAIN_THREAD();
    Player* player = field.player.Get();
    // Once dead it waits for its pool: it is not counted, nor given back, a second time.
    if (!player || isDead) return;
    isDead = true;
    if (!isDeadAll) {
        auto found = std::find(monsters->begin(), monsters->end(), this);
        if (found != monsters->end()) monsters->erase(found);
    }
    if (isPlayerKill) {
        player->kill += 1;
        const platform::Vector2 at = transform().position();
        EffectPool* effects = field.effectPool.Get();
        platform::GameObject* effect =
            effects ? effects->GetEffectPooling(EffectType::KillEffect, at) : nullptr;
        if (!isDeadAll) {
            player->UpdateCurrentExp(GameConstant::GetExp(level));
            framework::MessageSystem::TriggerEvent(framework::MessageKey::ProgressBooster::ShowOrUpdateComboProgress,
                                                   std::int32_t{1});
        }
        if (effect) effects->ReturnPool(*effect, kKillEffectSeconds);
    }
    // The arrival may still be under way; it must not bring the attack area out again.
    StopAllRoutines();
    if (bossEffect) {
        platform::TweenManager::Kill(bossEffect->transform());
        bossEffect->SetActive(false);
    }
    if (MonsterPool* pool = field.monsterPool.Get()) {
        pool->ReturnPool(gameObject(), 0);
    } else {
        platform::LogError("{} died with no monster pool to return to", DebugName());
        gameObject().SetActive(false);
    }
}

int Monster::GetSkinBoss(int playerLevel) {
    if (const std::optional<int> ahead = NextBossSkin(playerLevel)) return *ahead;
    const auto count = static_cast<int>(GameConstant::skinBossIndex.size());
    return GameConstant::skinBossIndex[static_cast<std::size_t>(platform::Random::Range(0, count))];
}

std::optional<int> Monster::NextBossSkin(int playerLevel) {
    const int look = GameConstant::GetSkinNumber(playerLevel) - 1;  // its place in the cycle, 0 to 29
    for (int skin : GameConstant::skinBossIndex)
        if (look + kBossSkinLead < skin) return skin;
    return std::nullopt;
}

void Monster::StartPlayBossEffect() {
    LE_ASSERT_MAIN_THREAD();
    StartRoutine(BossEffect());
}

platform::Routine Monster::BossEffect() {
    if (bossEffect) bossEffect->transform().SetLocalScale({0, 0, 0});
    co_await platform::WaitForSeconds{kBossAttackDelaySeconds};
    audio::SoundManager::PlaySoundGamePlay(audio::SoundGamePlay::SFX_GAMEPLAY_BOSS, kBossVolume);
    const char* attack = AttacksWithSecondMove(skinBoss) ? "attack2" : "attack";
    ShowAnimation(skeletonAnimation ? skeletonAnimation->skin() : std::string(),
                  GameConstant::GetSkinBoss(skinBoss, attack), false);
    co_await platform::WaitForSeconds{kBossAttackSeconds};
    audio::Vibrator::Vibrate(kBossVibrationMilliseconds);
    if (CameraController* camera = field.camera.Get()) camera->ShakeCamera(kBossShakePower);
    if (bossEffect) {
        bossEffect->SetActive(true);
        platform::Tweens::Scale(bossEffect->transform(), kBossEffectScale, kBossEffectGrowSeconds);
    }
    ShowAnimation(skeletonAnimation ? skeletonAnimation->skin() : std::string(),
                  GameConstant::GetSkinBoss(skinBoss, "run"), true);
}

}  // namespace game::playfield
