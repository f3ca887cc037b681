// One whole headless frame of the engine over a busy scene: objects with a component that moves
// them every frame, a routine each, and trigger colliders stepping through the physics.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/time/routine.h"
#include "platform/time/time.h"

namespace {

using namespace platform;

constexpr float kDriftPerSecond = 0.5f;
constexpr float kRoutineWaitSeconds = 0.1f;

class Drifter : public Component {
public:
    void OnStart() override { StartRoutine(Blink()); }
    void Update() override { transform().Translate({kDriftPerSecond * Time::deltaTime(), 0, 0}); }

private:
    Routine Blink() {
        for (;;) co_await WaitForSeconds{kRoutineWaitSeconds};
    }
};

void BM_Frame(benchmark::State& state) {
    ResetEngine();
    Engine engine(std::make_unique<headless::HeadlessBackend>());
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) {
        GameObject* object = GameObject::Create("Drifter");
        object->transform().SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20)});
        object->AddComponent<Drifter>();
        object->AddComponent<CircleCollider2D>();
    }
    GameObject::Create("Player")->AddComponent<Rigidbody2D>()->gameObject().AddComponent<CircleCollider2D>();
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    ResetEngine();
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(500)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
