// The window's frame pacing on an idle screen: the game is started in a window (a private Xvfb
// where there is no display), left to reach the home screen, and its main thread's processor time
// is read from /proc over a few seconds of doing nothing but showing that screen. Reports the main
// thread's share of one core and its processor time per frame.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "support/child_process.h"
#include "support/game_program.h"
#include "support/temp_folder.h"

namespace {
using namespace std::chrono_literals;

constexpr auto kUntilTheHomeScreenIdles = 5s;
constexpr auto kIdleSpan = 4s;
constexpr double kFramesPerSecond = 60;

// Processor seconds (user and system) the thread `tid` of `pid` has used.
double ThreadCpuSeconds(pid_t pid, pid_t tid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(in), {}};
    // The fields after the command name (which may hold spaces) start after its closing bracket.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stod(field);
        if (i == 15) system = std::stod(field);
    }
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void BM_IdleHomeScreen(benchmark::State& state) {
    bench_support::PrivateDisplay display;
    if (!display.ok()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    double share = 0;
    for (auto _ : state) {
        const testing_support::TempFolder data;
        const pid_t pid = bench_support::Spawn({bench_support::GameProgram(), "--data-dir", data.Path().string()}, nullptr);
        std::this_thread::sleep_for(kUntilTheHomeScreenIdles);
        const double before = ThreadCpuSeconds(pid, pid);
        const auto from = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(kIdleSpan);
        const double used = ThreadCpuSeconds(pid, pid) - before;
        const std::chrono::duration<double> span = std::chrono::steady_clock::now() - from;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        share = used / span.count();
        state.SetIterationTime(span.count());
    }
    state.counters["main_thread_share_of_a_core"] = share;
    state.counters["main_thread_cpu_ms_per_frame"] = share / kFramesPerSecond * 1000;
}
BENCHMARK(BM_IdleHomeScreen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
