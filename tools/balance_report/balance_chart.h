#pragma once
// The designer's view of a set of runs: the data behind each panel of the chart, written as small
// whitespace-separated files into the output folder, then drawn by gnuplot into balance.png, and the
// summary that says how the runs compare with the table's goal.
#include <filesystem>
#include <string>
#include <vector>

#include "run_table.h"

namespace balance_report {

// A value at quantile q (0..1) of sorted values, by nearest rank; 0 for none.
double Quantile(const std::vector<double>& sorted, double q);

struct LevelOverTime {
    double seconds = 0;
    int playing = 0;  // runs still going at this moment
    double median = 0, p25 = 0, p75 = 0, p10 = 0, p90 = 0;
};

// The display level of the runs still playing, every `stepSeconds` of game time, for as long as a
// tenth of the runs still plays.
std::vector<LevelOverTime> LevelsOverTime(const std::vector<Run>& runs, double stepSeconds);

// The goal the shipped table is tuned to, and where these runs stand.
struct Summary {
    int runs = 0;
    double medianLevel = 0, medianSeconds = 0;
    int runsMeetingABoss = 0, runsBeatingABoss = 0;
    // Runs whose longest frame (a frame capturing the screen aside) took longer than a frame at 60
    // per second, and those of them in which the game's thread worked that long: in the others it
    // waited for a core, which other processes had (a machine running many runs at once).
    int runsOverFrameBudget = 0, runsWorkingOverFrameBudget = 0;
    bool MeetsGoal() const;
    std::string Text() const;
};
Summary Summarise(const std::vector<Run>& runs);

// Writes the panels' data and the chart into `folder`; false, with a reason, if gnuplot failed.
bool DrawChart(const std::vector<Run>& runs, const std::filesystem::path& folder, std::string& error);

}  // namespace balance_report
