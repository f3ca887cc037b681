// Start-up: how long from exec until the first frame is shown, for the game headless, the game in a
// window, and a bare SDL program opening the same window (the floor: what any SDL game pays). Each
// program is started afresh (a new data folder every time, as on a first launch) and timed until
// it reports its first frame in its output; the medians of several interleaved launches are reported,
// with the window's and the headless run's ratio to the floor. Without a display it starts a
// private Xvfb (no TCP listening) for the window runs.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/game_program.h"
#include "support/temp_folder.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr const char* kFirstFrameLine = "first frame shown";
constexpr auto kLaunchTimeout = std::chrono::seconds(20);
constexpr int kLaunchesPerProgram = 7;

// Seconds from exec until the program printed its first-frame line; none if it never did.
std::optional<double> TimeToFirstFrame(const std::vector<std::string>& argv) {
    int output = -1;
    const auto started = Clock::now();
    const pid_t pid = bench_support::Spawn(argv, &output);
    if (pid < 0) return std::nullopt;
    std::string seen;
    std::optional<double> seconds;
    while (!seconds && Clock::now() - started < kLaunchTimeout) {
        pollfd ready{output, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(got));
        if (seen.find(kFirstFrameLine) != std::string::npos)
            seconds = std::chrono::duration<double>(Clock::now() - started).count();
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(output);
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::vector<std::string> Game(const testing_support::TempFolder& data, bool headless) {
    std::vector<std::string> argv{bench_support::GameProgram(), "--log-level", "debug", "--data-dir",
                                  data.Path().string()};
    if (headless) argv.emplace_back("--headless");
    return argv;
}

void BM_FirstFrame(benchmark::State& state) {
    bench_support::PrivateDisplay display;
    if (!display.ok()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    std::vector<double> bare, window, headless;
    for (auto _ : state) {
        for (int i = 0; i < kLaunchesPerProgram; ++i) {
            const auto floor = TimeToFirstFrame({LE_BARE_SDL_PROGRAM});
            const testing_support::TempFolder windowData, headlessData;
            const auto inWindow = TimeToFirstFrame(Game(windowData, false));
            const auto withoutWindow = TimeToFirstFrame(Game(headlessData, true));
            if (!floor || !inWindow || !withoutWindow) {
                state.SkipWithError("a program did not show its first frame");
                return;
            }
            bare.push_back(*floor);
            window.push_back(*inWindow);
            headless.push_back(*withoutWindow);
        }
        state.SetIterationTime(Median(window));
    }
    constexpr double kMs = 1000;
    state.counters["bare_sdl_ms"] = Median(bare) * kMs;
    state.counters["window_ms"] = Median(window) * kMs;
    state.counters["headless_ms"] = Median(headless) * kMs;
    state.counters["window_per_bare"] = Median(window) / Median(bare);
    state.counters["headless_per_bare"] = Median(headless) / Median(bare);
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
