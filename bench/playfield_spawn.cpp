// Spawning on the play field from warm pools: a monster taken, initialised and given back, a kill
// effect taken and given back, and a booster taken, placed and given back, each followed by the
// frame that applies the return. Two floors: the same frame with nothing spawned, and the engine's
// own cost of switching a kill effect's copy on and off by hand (what any reuse pays). Each reports
// the heap allocations per spawn once the pools are warm.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/art/register_art.h"
#include "content/scenes/playfield_templates.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/core/resources.h"
#include "playfield/boosters/booster.h"
#include "playfield/boosters/booster_pool.h"
#include "playfield/monsters/monster.h"
#include "playfield/monsters/monster_pool.h"
#include "playfield/player/player.h"
#include "playfield/pools/effect_pool.h"
#include "support/allocation_counter.h"

namespace {

using namespace platform;
using game::playfield::Booster;
using game::playfield::BoosterPool;
using game::playfield::EffectPool;
using game::playfield::EffectType;
using game::playfield::Monster;
using game::playfield::MonsterPool;
using game::playfield::MonsterType;
using game::rules::BoosterType;

constexpr int kWarmUpSpawns = 8;
constexpr Vector2 kSidePoint{4.5f, 2};
constexpr Vector2 kTopPoint{1, 8};

struct Field {
    Field() : engine(std::make_unique<headless::HeadlessBackend>()) {
        content::art::RegisterArt();
        content::scenes::RegisterPlayfieldTemplates();
        monsterTemplate = Resources::Load<ObjectTemplate>(content::scenes::MonsterTemplatePath());
        BuildScope build;
        monsters = GameObject::Create("MonsterPool")->AddComponent<MonsterPool>();
        boosters = GameObject::Create("BoosterPool")->AddComponent<BoosterPool>();
        boosters->boosters[0] =
            Resources::Load<ObjectTemplate>(content::scenes::BoosterTemplatePath(BoosterType::LifeBooster));
        effects = GameObject::Create("EffectPool")->AddComponent<EffectPool>();
        player = GameObject::Create("Player")->AddComponent<game::playfield::Player>();
        player->level = 5;
        wiring = {player->RefAs<game::playfield::Player>(), nullptr, nullptr, monsters->RefAs<MonsterPool>(),
                  boosters->RefAs<BoosterPool>(), effects->RefAs<EffectPool>()};
    }

    // A monster or booster from its pool, wired as the director wires what it places.
    template <class Thing>
    Thing* Placed(Thing* thing) {
        thing->field = wiring;
        return thing;
    }

    // One spawn of `what` given back at once, and the frame that takes it back.
    template <class Spawn>
    void Cycle(Spawn spawn) {
        spawn();
        engine.RunFrame();
    }

    Engine engine;
    std::shared_ptr<ObjectTemplate> monsterTemplate;
    MonsterPool* monsters = nullptr;
    BoosterPool* boosters = nullptr;
    EffectPool* effects = nullptr;
    game::playfield::Player* player = nullptr;
    game::playfield::PlayField wiring;
};

template <class Spawn>
void RunSpawns(benchmark::State& state, Spawn spawn) {
    ResetEngine();
    {
        Field field;
        field.engine.RunFrame();
        for (int i = 0; i < kWarmUpSpawns; ++i) field.Cycle([&] { spawn(field); });
        std::uint64_t allocations = 0;
        for (auto _ : state)
            allocations += bench_support::AllocationsDuring([&] { field.Cycle([&] { spawn(field); }); });
        state.counters["allocs_per_spawn"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    }
    ResetEngine();
}

void BM_FrameFloor(benchmark::State& state) {
    RunSpawns(state, [](Field&) {});
}

void BM_ActivationFloor(benchmark::State& state) {
    GameObject* copy = nullptr;
    RunSpawns(state, [&copy](Field& field) {
        if (!copy) copy = Resources::Load<ObjectTemplate>(content::scenes::KillEffectTemplatePath())
                              ->Instantiate(&field.effects->gameObject());
        copy->SetActive(true);
        copy->SetActive(false);
    });
}

void BM_WarmMonsterSpawn(benchmark::State& state) {
    int level = 0;
    RunSpawns(state, [&level](Field& field) {
        Monster* monster =
            field.Placed(field.monsters->GetMonsterPooling(field.monsterTemplate, level, kSidePoint));
        monster->Init(level, kSidePoint, MonsterType::Monster, 2);
        monster->Die();
        level = (level + 1) % 9;  // skins and labels of several levels, as a run shows them
    });
}

void BM_WarmKillEffect(benchmark::State& state) {
    RunSpawns(state, [](Field& field) {
        GameObject* effect = field.effects->GetEffectPooling(EffectType::KillEffect, kSidePoint);
        field.effects->ReturnPool(*effect, 0);
    });
}

void BM_WarmBoosterSpawn(benchmark::State& state) {
    RunSpawns(state, [](Field& field) {
        Booster* booster =
            field.Placed(field.boosters->GetBoosterPooling(BoosterType::LifeBooster, kTopPoint));
        booster->Init(kTopPoint, 0, 0);
        booster->DeActive();
    });
}

void BM_MonsterInitOnly(benchmark::State& state) {
    Monster* monster = nullptr;
    int level = 0;
    RunSpawns(state, [&](Field& field) {
        if (!monster)
            monster = field.Placed(field.monsters->GetMonsterPooling(field.monsterTemplate, 0, kSidePoint));
        monster->Init(level, kSidePoint, MonsterType::Monster, 2);
        level = (level + 1) % 9;
    });
}
BENCHMARK(BM_MonsterInitOnly);
BENCHMARK(BM_FrameFloor);
BENCHMARK(BM_ActivationFloor);
BENCHMARK(BM_WarmMonsterSpawn);
BENCHMARK(BM_WarmKillEffect);
BENCHMARK(BM_WarmBoosterSpawn);

}  // namespace
