// The level table's checks on tables far larger than the shipped one (an authoring tool may feed
// them anything): the time grows in step with the rows, not with their square.
#include <benchmark/benchmark.h>

#include "rules/game_level_datas.h"

namespace {

using game::rules::GameLevelDatas;

// `rows` rows of distinct levels, one of them given twice, so the duplicate check runs through all.
GameLevelDatas TableOf(int rows) {
    GameLevelDatas table;
    table.levelData.resize(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) table.levelData[static_cast<std::size_t>(i)].level = i + 1;
    table.levelData.back().level = 1;
    return table;
}

void BM_FindProblems(benchmark::State& state) {
    const GameLevelDatas table = TableOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(table.FindProblems());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FindProblems)
    ->RangeMultiplier(8)
    ->Range(1 << 9, 1 << 18)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
