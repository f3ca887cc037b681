// Loading and saving the saved records through PlayerPrefs on the SQLite store, in a temporary
// folder: what a screen pays when it reads the balance or a toggle writes the settings.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "save/key_utils.h"
#include "save/player_save_load_data.h"
#include "save/setting_save_load_data.h"
#include "support/temporary_sqlite_prefs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRepetitions = 5;
// About the size of the stored leaderboard, which the file holds beside the small records.
constexpr std::size_t kBoardTextSize = 300'000;

using TempStore = bench_support::TemporarySqlitePrefs;  // the settings on a real file

void BM_CoinRecordLoad(benchmark::State& state) {
    TempStore store;
    game::save::PlayerSaveLoadData().UpdateCoin(1234);
    for (auto _ : state) benchmark::DoNotOptimize(game::save::PlayerSaveLoadData().GetCoins());
}
BENCHMARK(BM_CoinRecordLoad)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void BM_CoinRecordSave(benchmark::State& state) {
    TempStore store;
    game::save::PlayerSaveLoadData coins;
    for (auto _ : state) coins.UpdateCoin(1);
}
BENCHMARK(BM_CoinRecordSave)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void BM_SettingsRecordLoad(benchmark::State& state) {
    TempStore store;
    game::save::SettingSaveLoadData().SetSound(false);
    for (auto _ : state) benchmark::DoNotOptimize(game::save::SettingSaveLoadData().GetSound());
}
BENCHMARK(BM_SettingsRecordLoad)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void BM_SettingsRecordSave(benchmark::State& state) {
    TempStore store;
    game::save::SettingSaveLoadData settings;
    bool on = false;
    for (auto _ : state) {
        settings.SetMusic(on);
        on = !on;
    }
}
BENCHMARK(BM_SettingsRecordSave)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Another program (a database browser, say) holds the file's write lock: a save must not wait for it.
void BM_CoinRecordSaveWhileAnotherProgramHoldsTheFile(benchmark::State& state) {
    TempStore store;
    game::save::PlayerSaveLoadData coins;
    SQLite::Database other(store.File(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    for (auto _ : state) coins.UpdateCoin(1);
    other.exec("ROLLBACK");
}
BENCHMARK(BM_CoinRecordSaveWhileAnotherProgramHoldsTheFile)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Start-up: opening, checking and reading a file that holds every record and a leaderboard.
void BM_OpenSettingsFile(benchmark::State& state) {
    TempStore store;
    game::save::PlayerSaveLoadData().UpdateCoin(1234);
    game::save::SettingSaveLoadData().SetVibra(false);
    platform::PlayerPrefs::SetString(game::save::KeyUtils::RankingData, std::string(kBoardTextSize, 'r'));
    platform::PlayerPrefs::UseMemoryStore();
    for (auto _ : state) store.Install();
}
BENCHMARK(BM_OpenSettingsFile)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace
