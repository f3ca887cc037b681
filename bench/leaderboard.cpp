// The leaderboard's costs on the full board of 5001 entries: moving the player after a run (one sort
// and one whole write), loading the stored board when the popup opens, and saving it. The store is the
// SQLite file the game uses, in a temporary folder; the in-memory variants show what the board's own
// work costs without the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "content/rank_datas.h"
#include "leaderboard/ranking_save_load_data.h"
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
