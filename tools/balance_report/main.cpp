// balance_report: plays N headless bot runs of the game on N seeds, in parallel, and writes what a
// designer tuning the level table needs: runs.csv (one row a run), balance.png (level over time,
// causes of death, where runs end, run length, coins per minute, upgrades taken) and summary.txt.
// Instead of playing them itself it can write the runs as a job list for GNU parallel
// (--jobs-file), which spreads them over machines, and chart the reports gathered from anywhere
// (--from-reports).
#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <thread>

#include "job_list.h"
#include "report_folder.h"
#include "report_writer.h"
#include "run_farm.h"

namespace {
namespace fs = std::filesystem;

// The game built beside this tool.
fs::path SiblingGame() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "app" / "level-eater";
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays headless bot runs and charts how the level table plays."};
    balance_report::FarmOptions farm;
    farm.runs = 200;
    farm.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    farm.game = SiblingGame();
    fs::path out, jobsFile, reportsFolder;
    auto* runs =
        app.add_option("--runs", farm.runs, "Runs to play, one seed each")->check(CLI::PositiveNumber);
    auto* outOption = app.add_option("--out", out, "Folder for runs.csv, balance.png and summary.txt");
    auto* jobs = app.add_option("--jobs", farm.jobs, "Runs played at once (default: one per core)")
                     ->check(CLI::PositiveNumber);
    auto* firstSeed =
        app.add_option("--first-seed", farm.firstSeed, "Seed of the first run; the others follow it");
    auto* game =
        app.add_option("--game", farm.game,
                       "The game program (for --jobs-file: its path on the machines that run the jobs)");
    auto* jobsFileOption =
        app.add_option("--jobs-file", jobsFile,
                       "Write the runs as a job list for GNU parallel, one command a line that prints its "
                       "report line, instead of playing them")
            ->excludes(jobs, outOption);
    app.add_option("--from-reports", reportsFolder,
                   "Chart the report lines of the *.jsonl files under this folder instead of playing runs")
        ->check(CLI::ExistingDirectory)
        ->excludes(runs, jobs, firstSeed, game, jobsFileOption);
    CLI11_PARSE(app, argc, argv);
    if (jobsFile.empty() && out.empty()) {
        std::cerr << "balance_report: --out is required (but for --jobs-file)\n";
        return 1;
    }
    if (!jobsFile.empty()) {
        if (!balance_report::WriteJobList(farm, jobsFile)) {
            std::cerr << fmt::format("balance_report: cannot write {}\n", jobsFile.string());
            return 1;
        }
        std::cout << fmt::format("wrote {} jobs to {}; for example: parallel < {} > reports/runs.jsonl\n",
                                 farm.runs, jobsFile.string(), jobsFile.string());
        return 0;
    }

    std::vector<std::string> problems, lines;
    if (!reportsFolder.empty()) {
        lines = balance_report::ReadReportFolder(reportsFolder, problems);
    } else {
        auto played = balance_report::PlayRuns(farm);
        lines = std::move(played.reportLines);
        problems = std::move(played.failures);
    }
    return balance_report::WriteBalanceReport(lines, std::move(problems), out, std::cout, std::cerr) ? 0 : 1;
}
