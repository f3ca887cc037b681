#include "balance_chart.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

// POSIX leaves this declaration to the program; it is handed on so that gnuplot inherits the
// environment.
extern char** environ;

namespace balance_report {
namespace {
namespace fs = std::filesystem;

constexpr double kTimeStepSeconds = 5;
constexpr double kLengthBinSeconds = 30;
constexpr double kCoinRateBin = 10;  // coins per minute
constexpr double kTailQuantile = 0.95;
constexpr int kMaxBins = 16, kMaxLevelBins = 32;
// The level over time is drawn while at least this share of the runs still plays.
constexpr double kPlayingShare = 0.1;
// The table's goal: a median run reaches this display level and lasts this long.
constexpr double kGoalLevel = 8;
constexpr double kGoalMinSeconds = 120, kGoalMaxSeconds = 360;
constexpr double kGoalBossShare = 1.0 / 3;
constexpr double kFrameBudgetMs = 1000.0 / 60;

// These names complete the columns "upgrades.coins.X" and "upgrades.ads.X", so they must match the
// report's keys exactly. A name no run has yields a row of zeros.
const char* const kUpgradeKinds[] = {"LifeBooster", "ShieldBooster", "ExpBooster", "Boom", "MaxLevelBooster", "Chest", "None"};

// Keys are written in quotes so that a name with spaces stays one column. The map makes the rows
// come out in key order.
template <class Key>
void WriteCounts(const fs::path& file, const std::map<Key, int>& counts) {
    std::ofstream out(file);
    for (const auto& [key, count] : counts) out << fmt::format("\"{}\" {}\n", key, count);
}

// Counts of values in equal bins (at least `minBin` wide, at most `maxBins` of them), from the
// lowest value's bin to the 95th percentile's; the values past it are folded into a last bin
// ("600+"), so that a long tail does not squash the rest. Each row is a label and a count.
void WriteBinned(const fs::path& file, std::vector<double> values, double minBin, int maxBins) {
    std::ofstream out(file);
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    const double low = values.front(), cap = Quantile(values, kTailQuantile);
    // The width is rounded up to a multiple of minBin. Lengths from 40 s with a 95th percentile of
    // 610 s, minBin 30 and 16 bins: 570 / 16 / 30 is about 1.19, so 2 * 30 = 60 s. Then `first` is
    // 0 and `last` is 10, the bin from 600. When all values are equal the width falls back to
    // minBin.
    const double bin = std::max(minBin, std::ceil((cap - low) / maxBins / minBin) * minBin);
    const double first = std::floor(low / bin) * bin;
    const int last = static_cast<int>((cap - first) / bin);
    std::vector<int> counts(static_cast<std::size_t>(last) + 1, 0);
    // The clamp is what folds the long tail into the last bin; without it those values would index
    // past the end of `counts`.
    for (double value : values)
        counts[static_cast<std::size_t>(std::clamp(static_cast<int>((value - first) / bin), 0, last))] += 1;
    for (int i = 0; i <= last; ++i) {
        const double from = first + i * bin;
        // Whole numbers (levels) name their bin's first and last value; others its bounds.
        const double to = minBin == 1 ? from + bin - 1 : from + bin;
        std::string label = to == from ? fmt::format("{:g}", from) : fmt::format("{:g}–{:g}", from, to);
        // The last bin becomes open-ended only if some value really lies past it: with the bin
        // 600–660 and a longest run of 900 s it reads "600+".
        if (i == last && values.back() >= from + bin) label = fmt::format("{:g}+", from);
        out << fmt::format("\"{}\" {}\n", label, counts[static_cast<std::size_t>(i)]);
    }
}

void WritePanels(const std::vector<Run>& runs, const fs::path& folder) {
    {
        std::ofstream out(folder / "level_over_time.dat");
        out << "# seconds playing median p25 p75 p10 p90\n";
        for (const LevelOverTime& at : LevelsOverTime(runs, kTimeStepSeconds))
            out << fmt::format("{} {} {} {} {} {} {}\n", at.seconds, at.playing, at.median, at.p25, at.p75, at.p10,
                               at.p90);
    }
    std::map<std::string, int> causes;
    std::vector<double> endLevels, lengths, coinRates;
    for (const Run& run : runs) {
        // A run without this column is counted under an empty label.
        causes[run.Text("causeOfDeath")] += 1;
        endLevels.push_back(run.Number("highestLevel"));
        const double seconds = run.Number("seconds");
        lengths.push_back(seconds);
        const double coins = run.Number("coinsEarned") + run.Number("coinsPaid");
        // Runs of zero length are left out, as they have no rate. 90 coins in 180 s count as 30 a
        // minute.
        if (seconds > 0) coinRates.push_back(coins / (seconds / 60));
    }
    WriteCounts(folder / "causes.dat", causes);
    WriteBinned(folder / "end_levels.dat", endLevels, 1, kMaxLevelBins);
    WriteBinned(folder / "run_lengths.dat", lengths, kLengthBinSeconds, kMaxBins);
    WriteBinned(folder / "coins_per_minute.dat", coinRates, kCoinRateBin, kMaxBins);
    std::ofstream out(folder / "upgrades.dat");
    out << "# kind coins video\n";
    for (const char* kind : kUpgradeKinds) {
        // Totals over all runs, not averages per run.
        double coins = 0, video = 0;
        for (const Run& run : runs) {
            coins += run.Number(fmt::format("upgrades.coins.{}", kind));
            video += run.Number(fmt::format("upgrades.ads.{}", kind));
        }
        out << fmt::format("\"{}\" {} {}\n", kind, coins, video);
    }
}

// The goal and the summary, as gnuplot variables: the chart marks the goal and heads itself with
// where the runs stand.
void WriteGoal(const std::vector<Run>& runs, const fs::path& folder) {
    std::string summary;
    // The summary goes inside a double-quoted gnuplot string, so quotes and backslashes are
    // escaped. This has to happen before the clauses are split, or the backslash of the inserted
    // \n would be doubled and gnuplot would print it instead of breaking the line.
    for (char c : Summarise(runs).Text()) summary += c == '"' || c == '\\' ? std::string{'\\', c} : std::string(1, c);
    // One clause a line, so that the heading fits the chart's width.
    for (std::size_t at = summary.find("; "); at != std::string::npos; at = summary.find("; ", at))
        summary.replace(at, 2, "\\n");
    std::ofstream out(folder / "goal.gp");
    out << fmt::format("goal_level = {}\ngoal_min_seconds = {}\ngoal_max_seconds = {}\nruns = {}\nsummary = \"{}\"\n",
                       kGoalLevel, kGoalMinSeconds, kGoalMaxSeconds, runs.size(), summary);
}

// Runs gnuplot on the chart's script inside `folder`, so that no path is ever spelled in its commands.
bool RunGnuplot(const fs::path& folder, std::string& error) {
    // argv needs writable char pointers, so both texts are held in strings that outlive the spawn.
    std::string program = "gnuplot", script = LE_BALANCE_SCRIPT;
    char* argv[] = {program.data(), script.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Changes the directory of the child only. The child is already in `folder` when gnuplot opens
    // the script, so a relative script path would be looked up there.
    posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "gnuplot", &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error number directly and does not report through errno.
    if (spawned != 0) {
        error = "cannot start gnuplot (scripts/setup-deps installs it)";
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal counts as failure too. The message shows the raw wait status, so on Linux
    // an exit code of 1 appears as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = fmt::format("gnuplot failed on {} (status {})", script, status);
        return false;
    }
    return true;
}

}  // namespace

// The result is always one of the values, never an average of two: of 4 values the median is the
// second, of 5 the third. The clamp makes q = 0 give the first value.
double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::vector<LevelOverTime> LevelsOverTime(const std::vector<Run>& runs, double stepSeconds) {
    double longest = 0;
    std::vector<std::vector<LevelStep>> timelines;
    for (const Run& run : runs) {
        longest = std::max(longest, run.Number("seconds"));
        // Built once per run here, since the loop below goes through every timeline again at each
        // time step.
        timelines.push_back(run.Timeline());
    }
    std::vector<LevelOverTime> rows;
    for (double t = 0; t <= longest; t += stepSeconds) {
        std::vector<double> levels;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            // A run still counts at the very moment it ends.
            if (runs[i].Number("seconds") < t) continue;
            int level = 1;
            // The last step at or before t wins, which relies on the steps being in time order.
            // Before the first step the level is 1.
            for (const LevelStep& step : timelines[i])
                if (step.seconds <= t) level = step.level;
            levels.push_back(level);
        }
        // Percentiles of a few survivors would jump about, so the curve ends here: of 200 runs, at
        // least 20 must still play.
        if (static_cast<double>(levels.size()) < kPlayingShare * static_cast<double>(runs.size())) break;
        std::sort(levels.begin(), levels.end());
        rows.push_back({t, static_cast<int>(levels.size()), Quantile(levels, 0.5), Quantile(levels, 0.25),
                        Quantile(levels, 0.75), Quantile(levels, 0.1), Quantile(levels, 0.9)});
    }
    return rows;
}

bool Summary::MeetsGoal() const {
    // With no boss met there is nothing to judge, so this part passes. Otherwise 4 beaten of 9 met
    // passes and 2 of 9 does not.
    const bool bosses = runsMeetingABoss == 0 ||
                        static_cast<double>(runsBeatingABoss) >= kGoalBossShare * static_cast<double>(runsMeetingABoss);
    return medianLevel >= kGoalLevel && medianSeconds >= kGoalMinSeconds && medianSeconds <= kGoalMaxSeconds && bosses;
}

std::string Summary::Text() const {
    return fmt::format(
        "{} runs: median display level {} (goal ≥ {}), median {:.0f} s of game time (goal {:.0f}–{:.0f} s); "
        "{} runs met a boss and {} of them beat one (goal: a third); {}; "
        "{} runs had a frame over {:.1f} ms, {} of them working that long (the others waited for a core)",
        runs, medianLevel, kGoalLevel, medianSeconds, kGoalMinSeconds, kGoalMaxSeconds, runsMeetingABoss,
        runsBeatingABoss, MeetsGoal() ? "the goal is met" : "the goal is NOT met", runsOverFrameBudget,
        kFrameBudgetMs, runsWorkingOverFrameBudget);
}

Summary Summarise(const std::vector<Run>& runs) {
    Summary summary;
    summary.runs = static_cast<int>(runs.size());
    std::vector<double> levels, seconds;
    for (const Run& run : runs) {
        levels.push_back(run.Number("highestLevel"));
        seconds.push_back(run.Number("seconds"));
        if (run.Number("bossesMet") > 0) {
            ++summary.runsMeetingABoss;
            if (run.Number("bossesBeaten") > 0) ++summary.runsBeatingABoss;
        }
        if (run.Number("longestFrameMs") > kFrameBudgetMs) {
            ++summary.runsOverFrameBudget;
            if (run.Number("longestFrameCpuMs") > kFrameBudgetMs) ++summary.runsWorkingOverFrameBudget;
        }
    }
    std::sort(levels.begin(), levels.end());
    std::sort(seconds.begin(), seconds.end());
    summary.medianLevel = Quantile(levels, 0.5);
    summary.medianSeconds = Quantile(seconds, 0.5);
    return summary;
}

// The data and goal.gp must be complete on disk before gnuplot starts; both writers close their
// files on returning.
bool DrawChart(const std::vector<Run>& runs, const fs::path& folder, std::string& error) {
    WritePanels(runs, folder);
    WriteGoal(runs, folder);
    return RunGnuplot(folder, error);
}

}  // namespace balance_report
