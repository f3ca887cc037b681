// Synthesising the background track: its time and the heap it needs at its peak, held against the
// floor of the finished clip's own samples (which the game keeps for as long as it runs).
#include <benchmark/benchmark.h>

#include "content/sounds/background_music.h"
#include "support/allocation_counter.h"

namespace {

void BM_MakeBackgroundMusic(benchmark::State& state) {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    double peak = 0, clip = 0;
    for (auto _ : state) {
        const std::size_t before = bench_support::LiveHeapBytes();
        bench_support::StartPeakHeapBytes();
        const auto music = content::sounds::MakeBackgroundMusic();
        peak = static_cast<double>(bench_support::PeakHeapBytes() - before) / kMegabyte;
        clip = static_cast<double>(music->samples().size() * sizeof(music->samples().front())) / kMegabyte;
    }
    state.counters["peak_heap_mb"] = peak;
    state.counters["clip_mb"] = clip;
    state.counters["peak_per_clip"] = peak / clip;
}
BENCHMARK(BM_MakeBackgroundMusic)->Unit(benchmark::kMillisecond);

}  // namespace
