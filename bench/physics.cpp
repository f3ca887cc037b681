// The trigger physics on a play field's worth of colliders: a fixed step with every monster drifting
// (the usual frame), a step where nothing moved, a step while one area grows over the creature (its
// fixtures follow the scale), and a collider's bounds. Each reports the heap allocations it made per
// iteration (Box2D's own pools take theirs from malloc and are not counted).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "support/allocation_counter.h"

namespace {

using namespace platform;

constexpr float kFixedStep = 0.02f;
constexpr int kColumns = 20;
constexpr float kSpacing = 1.5f;
constexpr float kDriftPerStep = 0.01f;
constexpr float kGrowthPerStep = 0.001f;

// Builds the scene in the engine's global state, which it resets before and after itself, so two
// fields must not be alive at once. The object pointers are plain references into that scene and
// are not deleted here.
class Field {
public:
    explicit Field(int monsters) {
        ResetEngine();
        for (int i = 0; i < monsters; ++i) {
            GameObject* monster = GameObject::Create("Monster");
            // Rows of twenty: monster 23 falls in column 3 of row 1, at (4.5, 1.5).
            monster->transform().SetLocalPosition(
                {static_cast<float>(i % kColumns) * kSpacing, static_cast<float>(i / kColumns) * kSpacing});
            // The three shapes take turns, so 100 monsters make 34 boxes, 33 circles and 33
            // capsules.
            switch (i % 3) {
                case 0:
                    monster->AddComponent<BoxCollider2D>();
                    break;
                case 1:
                    monster->AddComponent<CircleCollider2D>();
                    break;
                default:
                    monster->AddComponent<CapsuleCollider2D>();
                    break;
            }
            monsters_.push_back(monster);
        }
        creature_ = GameObject::Create("Creature");
        // One step of the grid along each axis, which is also where monster 21 stands in a field
        // that has one. The area is put on the same spot, so both overlap from the start.
        creature_->transform().SetLocalPosition({kSpacing, kSpacing});
        creature_->AddComponent<Rigidbody2D>();
        creature_->AddComponent<CapsuleCollider2D>();
        area_ = GameObject::Create("Area");
        area_->transform().SetLocalPosition(creature_->transform().localPosition());
        area_->AddComponent<CircleCollider2D>();
        // One step is taken here so that the first step's setup stays out of the loops' times and
        // counts.
        Physics2D::Step(kFixedStep);
    }
    ~Field() { ResetEngine(); }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    void Drift(float dx) {
        for (GameObject* monster : monsters_) monster->transform().Translate({dx, 0, 0});
    }
    void Grow(float ds) {
        const Vector3 scale = area_->transform().localScale();
        area_->transform().SetLocalScale({scale.x + ds, scale.y + ds, 1});
    }
    // The component is looked up on each call, so BM_ColliderBounds times that lookup along with
    // the bounds.
    const CapsuleCollider2D& creatureCollider() const {
        return *creature_->GetComponent<CapsuleCollider2D>();
    }

private:
    std::vector<GameObject*> monsters_;
    GameObject* creature_ = nullptr;
    GameObject* area_ = nullptr;
};

// Take `before` after the field is built, or its construction is counted too. The difference is
// divided by the iterations: 1000 allocations over 500 iterations show as 2.
void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(bench_support::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_StepDrifting(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    float dx = kDriftPerStep;
    const std::uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) {
        field.Drift(dx);
        dx = -dx;  // back and forth, so the field stays put over the run
        Physics2D::Step(kFixedStep);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_StepDrifting)->Arg(100)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StepStill(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    const std::uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) Physics2D::Step(kFixedStep);
    ReportAllocations(state, before);
}
BENCHMARK(BM_StepStill)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StepGrowingArea(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    float ds = kGrowthPerStep;
    const std::uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) {
        field.Grow(ds);
        // The sign flips each time, so the scale swings between its start and 0.001 above it:
        // every step meets a changed scale, yet the area does not keep growing with the iteration
        // count.
        ds = -ds;
        Physics2D::Step(kFixedStep);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_StepGrowingArea)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ColliderBounds(benchmark::State& state) {
    // No monsters are needed, as the constructor makes the creature and the area even for a count
    // of zero.
    const Field field(0);
    const std::uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(field.creatureCollider().bounds());
    ReportAllocations(state, before);
}
BENCHMARK(BM_ColliderBounds)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
