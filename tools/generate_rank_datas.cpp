// Authors the leaderboard asset: runs the generation operations from a fixed seed and writes the
// result to assets/Rank/RankDatas.json (or --output). The same seed always writes the same file, so
// regenerating without changing the seed changes nothing.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "content/rank_datas.h"
#include "platform/storage/atomic_file.h"

int main(int argc, char** argv) {
    CLI::App app{"Generates the leaderboard asset."};
    std::uint64_t seed = content::kRankDatasSeed;
    std::filesystem::path output = content::RankDatasFile();
    app.add_option("--seed", seed, "seed of the random draws")->capture_default_str();
    app.add_option("--output", output, "file to write")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto datas = content::GenerateRankViewDatas(seed);
    const auto problems = datas->FindProblems();
    for (const std::string& problem : problems) fmt::print(stderr, "generated asset: {}\n", problem);
    if (!problems.empty()) return 1;

    if (const std::error_code error = platform::WriteFileAtomically(output, datas->ToText())) {
        fmt::print(stderr, "cannot write {}: {}\n", output.string(), error.message());
        return 1;
    }
    fmt::print("wrote {} entries (seed {}) to {}\n", datas->rankViewDatas.size(), seed, output.string());
    return 0;
}
