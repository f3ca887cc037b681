// balance_report: plays N headless bot runs of the game on N seeds, in parallel, and writes what a
// designer tuning the level table needs: runs.csv (one row a run), balance.png (level over time,
// causes of death, where runs end, run length, coins per minute, upgrades taken) and summary.txt.
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "balance_chart.h"
#include "run_farm.h"
#include "run_table.h"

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
    fs::path out;
    app.add_option("--runs", farm.runs, "Runs to play, one seed each")->check(CLI::PositiveNumber);
    app.add_option("--out", out, "Folder for runs.csv, balance.png and summary.txt")->required();
    app.add_option("--jobs", farm.jobs, "Runs played at once (default: one per core)")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", farm.firstSeed, "Seed of the first run; the others follow it");
    app.add_option("--game", farm.game, "The game program")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    fs::create_directories(out, error);
    if (error) {
        std::cerr << fmt::format("balance_report: cannot make {}: {}\n", out.string(), error.message());
        return 1;
    }
    const auto played = balance_report::PlayRuns(farm);
    std::vector<std::string> problems = played.failures;
    const auto runs = balance_report::ReadRuns(played.reportLines, problems);
    for (const std::string& problem : problems) std::cerr << "balance_report: " << problem << '\n';
    if (runs.empty()) {
        std::cerr << "balance_report: no run reported\n";
        return 1;
    }
    if (!balance_report::WriteCsv(runs, out / "runs.csv")) {
        std::cerr << fmt::format("balance_report: cannot write {}\n", (out / "runs.csv").string());
        return 1;
    }
    std::string chartError;
    const bool charted = balance_report::DrawChart(runs, out, chartError);
    if (!charted) std::cerr << "balance_report: " << chartError << '\n';
    const std::string summary = balance_report::Summarise(runs).Text();
    std::ofstream(out / "summary.txt") << summary << '\n';
    std::cout << summary << '\n'
              << fmt::format("wrote {}/runs.csv{}\n", out.string(), charted ? ", balance.png" : "");
    return charted && problems.empty() ? 0 : 1;
}
