#pragma once
// The runs as a job list for GNU parallel: one shell command a line, each playing one bot run on
// its seed (in a fresh temporary data folder of its own, as every headless run does) and printing
// its report line on standard output. So `parallel < jobs.txt > reports/runs.jsonl` gathers every
// run's line in one file, on this machine or, with --sshloginfile, spread over several (each with
// the game at the path the list names), and --from-reports charts the folder.
#include <filesystem>
#include <string>

#include "run_farm.h"

namespace balance_report {

// The command for the run on `seed`, every argument quoted for the shell.
std::string JobLine(const std::filesystem::path& game, std::uint64_t seed);
// One line a run, seeds firstSeed to firstSeed + runs - 1 in order; false if the file cannot be
// written.
bool WriteJobList(const FarmOptions& options, const std::filesystem::path& file);

}  // namespace balance_report
