// The play field's pools are walked and changed by the frame: taking, giving back or counting from
// another thread is caught.
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "playfield/boosters/booster_pool.h"
#include "playfield/monsters/monster_pool.h"
#include "playfield/pools/effect_pool.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using game::playfield::BoosterPool;
using game::playfield::EffectPool;
using game::playfield::EffectType;
using game::playfield::MonsterPool;
using game::rules::BoosterType;
using platform::GameObject;

using PoolsMainThreadTest = testing_support::EngineFixture;

TEST_F(PoolsMainThreadTest, EveryOperationIsCaughtOffTheMainThread) {
    auto* effects = GameObject::Create("EffectPool")->AddComponent<EffectPool>();
    auto* monsters = GameObject::Create("MonsterPool")->AddComponent<MonsterPool>();
    auto* boosters = GameObject::Create("BoosterPool")->AddComponent<BoosterPool>();
    GameObject* given = GameObject::Create("Given");
    const platform::ObjectTemplate recipe("Monsters/None", [](GameObject*) { return nullptr; });
    testing_support::ExpectCaughtOffMainThread({
        {"EffectPool::GetEffectPooling",
         [effects] { (void)effects->GetEffectPooling(EffectType::KillEffect); }},
        {"EffectPool::CountOf", [effects] { (void)effects->CountOf(EffectType::KillEffect); }},
        {"PoolBase::ReturnPool", [effects, given] { effects->ReturnPool(*given); }},
        {"PoolBase::PendingReturnCount", [effects] { (void)effects->PendingReturnCount(); }},
        {"MonsterPool::GetMonsterPooling", [monsters] { (void)monsters->GetMonsterPooling(nullptr, 1); }},
        {"MonsterPool::CountOf", [monsters, &recipe] { (void)monsters->CountOf(recipe); }},
        {"BoosterPool::GetBooster", [boosters] { (void)boosters->GetBooster(BoosterType::Boom); }},
        {"BoosterPool::GetBoosterPooling",
         [boosters] { (void)boosters->GetBoosterPooling(BoosterType::Boom); }},
        {"BoosterPool::CountOf", [boosters] { (void)boosters->CountOf(BoosterType::Boom); }},
    });
}

}  // namespace
