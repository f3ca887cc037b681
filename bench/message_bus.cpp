// Triggering a bus event: its cost per listener, and the allocations a trigger makes (none).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/engine_reset.h"
#include "support/allocation_counter.h"

namespace {

using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;

struct ExpBar {
    std::int64_t total = 0;
    void Note(std::int32_t gained, std::int32_t before, std::int32_t after) {
        total += gained + before + after;
    }
};

// Experience updates to as many listeners as the argument says (none: the event is lost).
void BM_TriggerEvent(benchmark::State& state) {
    platform::ResetEngine();
    std::vector<ExpBar> bars(static_cast<std::size_t>(state.range(0)));
    for (auto& bar : bars)
        MessageSystem::StartListening(MessageKey::Player::PlayerUpdateExp, Listener::Of(&bar, &ExpBar::Note));
    const std::uint64_t before = bench_support::AllocationCount();
    for (auto _ : state) MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateExp, 10, 20, 30);
    state.counters["allocs/trigger"] = benchmark::Counter(
        static_cast<double>(bench_support::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    for (const auto& bar : bars) benchmark::DoNotOptimize(bar.total);
    platform::ResetEngine();
}
BENCHMARK(BM_TriggerEvent)->Arg(0)->Arg(1)->Arg(8);

}  // namespace
