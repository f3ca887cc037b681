/*
 * Turns each run's JSON report line into a flat list of named columns, which the charts query by
 * name and WriteCsv lays out as a table. ReadRuns keeps the parsed report beside the columns,
 * because the level timeline is left out of them and Timeline reads it from the report. Missing
 * data gives defaults (0, an empty text, a made-up timeline) instead of errors.
 */
#include "run_table.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

namespace balance_report {
namespace {

constexpr const char* kTimeline = "levelTimeline";

// Nested keys are joined with dots: {"upgrades": {"coins": {"Boom": 3}}} becomes the column
// "upgrades.coins.Boom" with the text "3". Arrays have no column.
void Flatten(const nlohmann::ordered_json& value, const std::string& prefix,
             std::vector<std::pair<std::string, std::string>>& out) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            if (prefix.empty() && key == kTimeline) continue;
            Flatten(child, prefix.empty() ? key : prefix + "." + key, out);
        }
        return;
    }
    if (value.is_array()) return;
    // Strings are taken as they are, since dump would wrap them in quotes.
    out.emplace_back(prefix, value.is_string() ? value.get<std::string>() : value.dump());
}

// Quotes only when needed, and doubles inner quotes: a"b becomes "a""b".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

// A missing column and a text that is not a number both give 0, so callers cannot tell them from a
// real 0.
double Run::Number(const std::string& column) const {
    for (const auto& [name, value] : columns) {
        if (name != column) continue;
        try {
            return std::stod(value);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string Run::Text(const std::string& column) const {
    for (const auto& [name, value] : columns)
        if (name == column) return value;
    return {};
}

std::vector<LevelStep> Run::Timeline() const {
    std::vector<LevelStep> steps;
    if (const auto it = report.find(kTimeline); it != report.end() && it->is_array()) {
        for (const auto& step : *it)
            if (step.is_array() && step.size() == 2 && step[0].is_number() && step[1].is_number())
                steps.push_back({step[0].get<double>(), step[1].get<int>()});
    }
    // With no usable steps, the run is taken to stay at level 1 and jump to its highest level at
    // its end.
    if (steps.empty()) steps = {{0, 1}, {Number("seconds"), static_cast<int>(Number("highestLevel"))}};
    return steps;
}

std::vector<Run> ReadRuns(const std::vector<std::string>& lines, std::vector<std::string>& errors) {
    std::vector<Run> runs;
    for (const std::string& line : lines) {
        Run run;
        // With exceptions turned off, broken JSON gives a discarded value, which the object test
        // below rejects.
        run.report = nlohmann::ordered_json::parse(line, nullptr, false);
        if (!run.report.is_object()) {
            errors.push_back(fmt::format("not a run report: {}", line.substr(0, 80)));
            continue;
        }
        Flatten(run.report, "", run.columns);
        runs.push_back(std::move(run));
    }
    return runs;
}

bool WriteCsv(const std::vector<Run>& runs, const std::filesystem::path& file) {
    // The header is the union of all runs' columns in the order first seen. A run without a column
    // gets an empty field, so the rows stay aligned.
    std::vector<std::string> header;
    std::set<std::string> seen;
    for (const Run& run : runs)
        for (const auto& [name, value] : run.columns)
            if (seen.insert(name).second) header.push_back(name);
    std::ofstream out(file);
    for (std::size_t i = 0; i < header.size(); ++i) out << (i ? "," : "") << CsvField(header[i]);
    out << '\n';
    for (const Run& run : runs) {
        for (std::size_t i = 0; i < header.size(); ++i) out << (i ? "," : "") << CsvField(run.Text(header[i]));
        out << '\n';
    }
    // Flushing first brings out late write errors; a file that could not be opened also gives
    // false here.
    return static_cast<bool>(out.flush());
}

}  // namespace balance_report
