#pragma once
// Plays headless bot runs of the game, one process per run, as many at once as asked. Each run has a
// data folder of its own (removed afterwards) and writes its run report line; the game is the
// program's own build, so the figures are those a player's runs would have.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace balance_report {

struct FarmOptions {
    std::filesystem::path game;  // the level-eater program
    int runs = 0;
    std::uint64_t firstSeed = 1;  // run i plays seed firstSeed + i
    int jobs = 1;
};

struct FarmResult {
    std::vector<std::string> reportLines;  // in seed order, one per run that reported
    std::vector<std::string> failures;     // what went wrong with the others
};

FarmResult PlayRuns(const FarmOptions& options);

// The game's command line for one bot run on `seed`, headless, without saying where its report and
// data go.
std::vector<std::string> RunArguments(const std::filesystem::path& game, std::uint64_t seed);

}  // namespace balance_report
