#include "run_farm.h"

#include <fmt/format.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <system_error>

extern char** environ;

namespace balance_report {
namespace {
namespace fs = std::filesystem;

struct RunFolder {
    std::uint64_t seed;
    fs::path folder;
    fs::path report() const { return folder / "report.jsonl"; }
    fs::path log() const { return folder / "log.txt"; }
};

// Starts one bot run with its output going to the run's log; the process id, or none.
std::optional<pid_t> Start(const fs::path& game, const RunFolder& run) {
    const std::string log = run.log().string();
    std::vector<std::string> args = RunArguments(game, run.seed);
    args.insert(args.end(),
                {"--data-dir", (run.folder / "data").string(), "--report", run.report().string()});
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) return std::nullopt;
    return pid;
}

// Returns an empty text for a file that is absent or has only empty lines, which finishOne takes
// as no report.
std::string LastLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

}  // namespace

std::vector<std::string> RunArguments(const fs::path& game, std::uint64_t seed) {
    return {game.string(),        "--headless", "--autoplay", "--runs",      "1",   "--seed",
            std::to_string(seed), "--ads",      "instant",    "--log-level", "warn"};
}

FarmResult PlayRuns(const FarmOptions& options) {
    FarmResult result;
    std::error_code error;
    // The process id keeps farms running at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / fmt::format("balance-report-{}", getpid());
    fs::create_directories(root, error);
    if (error) {
        result.failures.push_back(fmt::format("cannot make {}: {}", root.string(), error.message()));
        return result;
    }
    std::map<pid_t, RunFolder> running;
    // Runs end in any order; keying by seed puts the lines back in seed order.
    std::map<std::uint64_t, std::string> lines;
    const auto finishOne = [&] {
        int status = 0;
        // Waits for any child of this process. One that the farm did not start is reaped and
        // ignored.
        const pid_t pid = waitpid(-1, &status, 0);
        const auto it = running.find(pid);
        if (it == running.end()) return;
        // Copied because erasing the entry invalidates `it`.
        const RunFolder run = it->second;
        running.erase(it);
        const std::string line = LastLine(run.report());
        // A clean exit is not enough: without a report line the run counts as failed, and the
        // log's last line is quoted as the reason.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !line.empty())
            lines[run.seed] = line;
        else
            result.failures.push_back(
                fmt::format("seed {}: the run ended with status {}: {}", run.seed, status, LastLine(run.log())));
        // Only after the report and log have been read.
        fs::remove_all(run.folder, error);
    };
    for (int i = 0; i < options.runs; ++i) {
        while (static_cast<int>(running.size()) >= options.jobs) finishOne();
        RunFolder run{options.firstSeed + static_cast<std::uint64_t>(i), {}};
        run.folder = root / std::to_string(run.seed);
        fs::create_directories(run.folder, error);
        if (const auto pid = Start(options.game, run))
            running.emplace(*pid, run);
        else
            result.failures.push_back(fmt::format("seed {}: cannot start {}", run.seed, options.game.string()));
    }
    while (!running.empty()) finishOne();
    fs::remove_all(root, error);
    for (auto& [seed, line] : lines) result.reportLines.push_back(std::move(line));
    return result;
}

}  // namespace balance_report
