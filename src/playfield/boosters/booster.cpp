#include "playfield/boosters/booster.h"

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/object.h"
#include "platform/time/time.h"
#include "playfield/boosters/booster_pool.h"
#include "playfield/player/player.h"
#include "rules/game_constant.h"
#include "services/master_control.h"
#include "services/tracking.h"

namespace game::playfield {
void Booster::Init(platform::Vector2 position, int value_, int /*levelPlayer*/) {
    LE_ASSERT_MAIN_THREAD();
    ++spawnSerial_;
    givenBack_ = false;
    transform().SetPosition({position.x, position.y + kEntryAboveTopPoint, 0});
    value = value_;
}

void Booster::Update() {
    const Player* player = field.player.Get();
    if (givenBack_ || (player && player->IsDead())) return;
    transform().Translate({0, -speedMovement * platform::Time::deltaTime(), 0});
    if (rules::GameConstant::IsOutSideCamera(gameObject())) DeActive();
}

void Booster::GiveBack() {
    givenBack_ = true;
    if (BoosterPool* pool = field.boosterPool.Get())
        pool->ReturnPool(gameObject(), 0);
    else
        gameObject().SetActive(false);
}

void Booster::DeActive() {
    LE_ASSERT_MAIN_THREAD();
    GiveBack();
    framework::MessageSystem::TriggerEvent(framework::MessageKey::ProgressBooster::ShowButtonBooster, boosterType);
}

void Booster::FlyReward() const {
    if (!rewardFly) return;
    if (boosterType == rules::BoosterType::Chest) rewardFly(gameObject(), kCoinFlyTarget, kCoinFlyTarget);
    if (boosterType == rules::BoosterType::ExpBooster) rewardFly(gameObject(), kExpFlyTarget, kExpFlyTarget);
}

Booster::Claim Booster::MakeClaim(Player& player) {
    LE_ASSERT_MAIN_THREAD();
    return {RefAs<Booster>(), spawnSerial_, boosterType, player.RefAs<Player>()};
}

void Booster::DetectCollision(Player& player) {
    services::MasterControl* services = services::MasterControl::Instance();
    if (!services) return;
    // Whatever the flag, a reward that comes pays the claim.
    services->ShowRewardedAd([claim = MakeClaim(player)](bool) { claim.OnReward(); });
}

void Booster::Claim::OnReward() const {
    // The pool may have handed this object out again since the touch: that newer spawn stays.
    if (Booster* touched = booster.Get(); touched && touched->SpawnSerial() == serial) {
        touched->GiveBack();
        touched->FlyReward();
    }
    // The item is paid even if the booster was already recycled; only a missing player cancels it,
    // along with the tracking.
    Player* claimer = player.Get();
    if (!claimer) return;
    services::Tracking::SendRewardAdsBooster(boosterType, false);
    claimer->PlayerTakeItem(boosterType, kPickUpValue);
}

}  // namespace game::playfield
