// Advancing many running tweens per frame: the cost of the engine's tween step.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_sequence.h"
#include "platform/tween/tween_transform.h"

namespace {

// At this step a tween of half a second takes 30 frames to run one way.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kTweenSeconds = 0.5f;

std::vector<platform::GameObject*> MakeObjects(int count) {
    std::vector<platform::GameObject*> objects;
    for (int i = 0; i < count; ++i) objects.push_back(platform::GameObject::Create("Moving"));
    return objects;
}

void BM_AdvanceTweens(benchmark::State& state) {
    platform::ResetEngine();
    const int count = static_cast<int>(state.range(0));
    for (auto* o : MakeObjects(count))
        platform::Tweens::Move(o->transform(), {5, 3, 0}, kTweenSeconds)
            .SetLoops(-1, platform::LoopType::Yoyo);
    // The step is fixed rather than measured, so each iteration advances the same simulated time
    // however fast the machine is.
    for (auto _ : state) platform::TweenManager::Advance(kFrameSeconds, kFrameSeconds);
    // An item is one tween advanced by one frame: 10 iterations over 1000 tweens make 10000 items.
    state.SetItemsProcessed(state.iterations() * count);
    platform::ResetEngine();
}
BENCHMARK(BM_AdvanceTweens)->Arg(1000);

// Sequences of two tweens and a callback, looping: the walk through a timeline per frame.
void BM_AdvanceSequences(benchmark::State& state) {
    platform::ResetEngine();
    const int count = static_cast<int>(state.range(0));
    // The callbacks hold this by reference, so it must outlive the sequences; the closing
    // ResetEngine runs while it is still in scope.
    int calls = 0;
    for (auto* o : MakeObjects(count)) {
        platform::Transform& t = o->transform();
        // The two scalings follow one another, so one pass lasts a second, or 60 frames, with the
        // callback at its end.
        platform::Sequence::Create()
            .Append(platform::Tweens::Scale(t, 0.9f, kTweenSeconds))
            .Append(platform::Tweens::Scale(t, 1.0f, kTweenSeconds))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    for (auto _ : state) platform::TweenManager::Advance(kFrameSeconds, kFrameSeconds);
    benchmark::DoNotOptimize(calls);
    // Counts whole sequences, not the two tweens inside each.
    state.SetItemsProcessed(state.iterations() * count);
    platform::ResetEngine();
}
BENCHMARK(BM_AdvanceSequences)->Arg(1000);

}  // namespace
