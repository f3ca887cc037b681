// The leaderboard's costs on the full board of 5001 entries: moving the player after a run (one sort
// and one whole write), loading the stored board when the popup opens, and saving it. The store is the
// SQLite file the game uses, in a temporary folder; the in-memory variants show what the board's own
// work costs without the file. The "AgainstFloor" variants also time, in the same loop, the least any
// update must cost: the same text written durably through the same store, and report the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

#include "content/rank_datas.h"
#include "leaderboard/ranking_save_load_data.h"
#include "platform/storage/player_prefs.h"
#include "save/key_utils.h"
#include "support/temporary_sqlite_prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRepetitions = 5;
// A typical run's kills, so the player keeps climbing through the board as the iterations go on.
constexpr std::int32_t kRunKills = 40;

using TempStore = bench_support::TemporarySqlitePrefs;  // the settings on a real file

// A stored board with the player partway up, as after some runs.
void StoreBoard() {
    content::RegisterRankViewDatas();
    game::leaderboard::RankingSaveLoadData().UpdatePlayerScore(kRunKills * 100);
}

void BM_UpdatePlayerScore(benchmark::State& state) {
    TempStore store;
    StoreBoard();
    game::leaderboard::RankingSaveLoadData board;
    for (auto _ : state) board.UpdatePlayerScore(kRunKills);
}
BENCHMARK(BM_UpdatePlayerScore)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

using Clock = std::chrono::steady_clock;

// A key of its own, so that the floor's writes leave the board's row to the board.
constexpr const char* kFloorKey = "Bench.BoardTextFloor";

// Runs `work` timed, then the floor untimed by the benchmark but timed apart: the board's text written
// durably through the stored settings, alternating between the board before and after one update, so
// that each write changes as much of the text as an update's does. Reports the floor and the ratio.
template <class Work>
void RunAgainstFloor(benchmark::State& state, game::leaderboard::RankingSaveLoadData& board, Work work) {
    const std::string before = platform::PlayerPrefs::GetString(game::save::KeyUtils::RankingData);
    board.UpdatePlayerScore(kRunKills);
    const std::string after = platform::PlayerPrefs::GetString(game::save::KeyUtils::RankingData);
    Clock::duration worked{}, floor{};
    bool flip = false;
    for (auto _ : state) {
        const auto start = Clock::now();
        work();
        const auto done = Clock::now();
        std::string text = (flip = !flip) ? before : after;
        const auto floorStart = Clock::now();
        platform::PlayerPrefs::SetString(kFloorKey, std::move(text));
        floor += Clock::now() - floorStart;
        worked += done - start;
        state.SetIterationTime(std::chrono::duration<double>(done - start).count());
    }
    const double floorSeconds = std::chrono::duration<double>(floor).count();
    state.counters["floor_ms"] = benchmark::Counter(floorSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = std::chrono::duration<double>(worked).count() / floorSeconds;
}

void BM_UpdatePlayerScoreAgainstFloor(benchmark::State& state) {
    TempStore store;
    StoreBoard();
    game::leaderboard::RankingSaveLoadData board;
    RunAgainstFloor(state, board, [&board] { board.UpdatePlayerScore(kRunKills); });
}
BENCHMARK(BM_UpdatePlayerScoreAgainstFloor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void BM_BoardLoadAgainstFloor(benchmark::State& state) {
    TempStore store;
    StoreBoard();
    game::leaderboard::RankingSaveLoadData board;
    RunAgainstFloor(state, board, [] {
        benchmark::DoNotOptimize(game::leaderboard::RankingSaveLoadData().GetPlayerRank());
    });
}
BENCHMARK(BM_BoardLoadAgainstFloor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void BM_UpdatePlayerScoreInMemory(benchmark::State& state) {
    platform::PlayerPrefs::UseMemoryStore();
    StoreBoard();
    game::leaderboard::RankingSaveLoadData board;
    for (auto _ : state) board.UpdatePlayerScore(kRunKills);
}
BENCHMARK(BM_UpdatePlayerScoreInMemory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

void BM_BoardLoad(benchmark::State& state) {
    TempStore store;
    StoreBoard();
    for (auto _ : state) benchmark::DoNotOptimize(game::leaderboard::RankingSaveLoadData().GetPlayerRank());
}
BENCHMARK(BM_BoardLoad)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void BM_BoardSave(benchmark::State& state) {
    TempStore store;
    StoreBoard();
    const game::leaderboard::RankingSaveLoadData board;
    for (auto _ : state) board.Save();
}
BENCHMARK(BM_BoardSave)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void BM_BoardSaveInMemory(benchmark::State& state) {
    platform::PlayerPrefs::UseMemoryStore();
    StoreBoard();
    const game::leaderboard::RankingSaveLoadData board;
    for (auto _ : state) board.Save();
}
BENCHMARK(BM_BoardSaveInMemory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
