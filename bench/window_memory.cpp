// Peak memory in a window: the game from launch through the bot's first run (a fresh data folder,
// as on a first launch), against a bare SDL program that shows cleared frames in the same window
// for a few seconds (the floor: what the window, the renderer and its driver hold in any SDL game).
// Each program's peak resident size is read from the kernel once it has ended. Reported: both
// peaks in MiB and the game's ratio to the floor. Without a display it starts a private Xvfb (no
// TCP listening). LE_BENCH_RUNS sets how many runs the bot plays (default 1).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/game_program.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kFloorSeconds = "5";
constexpr double kKibPerMib = 1024;

// The peak resident size of `argv` in MiB once it has ended; none if it failed.
std::optional<double> PeakMib(const std::vector<std::string>& argv) {
    const pid_t pid = bench_support::Spawn(argv, nullptr);
    if (pid < 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return static_cast<double>(usage.ru_maxrss) / kKibPerMib;  // the kernel counts in KiB
}

std::string Runs() {
    const char* runs = std::getenv("LE_BENCH_RUNS");
    return runs && *runs ? runs : "1";
}

void BM_WindowPeakMemory(benchmark::State& state) {
    bench_support::PrivateDisplay display;
    if (!display.ok()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    for (auto _ : state) {
        const testing_support::TempFolder data;
        const auto floor = PeakMib({LE_BARE_SDL_PROGRAM, kFloorSeconds});
        const auto game = PeakMib({bench_support::GameProgram(), "--autoplay", "--runs", Runs(), "--seed",
                                   "7", "--data-dir", data.Path().string()});
        if (!floor || !game) {
            state.SkipWithError("a program did not run to its end");
            return;
        }
        state.counters["bare_sdl_mib"] = *floor;
        state.counters["window_mib"] = *game;
        state.counters["window_per_bare"] = *game / *floor;
    }
}
BENCHMARK(BM_WindowPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
