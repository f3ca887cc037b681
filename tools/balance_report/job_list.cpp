#include "job_list.h"

#include <fstream>

namespace balance_report {
namespace {

// Single quotes keep everything as it is but a single quote, which closes, is escaped and reopens.
std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string JobLine(const std::filesystem::path& game, std::uint64_t seed) {
    std::vector<std::string> arguments = RunArguments(game, seed);
    arguments.insert(arguments.end(), {"--report", "/dev/stdout"});
    std::string line;
    for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + Quoted(argument);
    return line;
}

bool WriteJobList(const FarmOptions& options, const std::filesystem::path& file) {
    std::ofstream out(file);
    for (int i = 0; i < options.runs; ++i)
        out << JobLine(options.game, options.firstSeed + static_cast<std::uint64_t>(i)) << '\n';
    out.close();
    return static_cast<bool>(out);
}

}  // namespace balance_report
