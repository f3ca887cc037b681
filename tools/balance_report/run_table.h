#pragma once
// The runs' report lines as a table: one row a run, one column a figure. Nested figures (boosters
// by kind, upgrades by kind and payment) become dotted columns ("boostersClaimed.Boom"); a list
// (the level timeline) is kept out of the table and read on its own.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace balance_report {

// One display level reached at a moment of game time.
struct LevelStep {
    double seconds = 0;
    int level = 0;
};

struct Run {
    nlohmann::ordered_json report;
    std::vector<std::pair<std::string, std::string>> columns;  // flattened, in the report's order

    double Number(const std::string& column) const;  // 0 when absent or not a number
    std::string Text(const std::string& column) const;
    // The level timeline, or, for a report without one, the start at level 1 and the highest level
    // reached at the end.
    std::vector<LevelStep> Timeline() const;
};

// Reads the report lines; a line that is no JSON object is skipped and named in `errors`.
std::vector<Run> ReadRuns(const std::vector<std::string>& lines, std::vector<std::string>& errors);

// Writes the table as CSV: a header of every column any run has, in first-seen order.
bool WriteCsv(const std::vector<Run>& runs, const std::filesystem::path& file);

}  // namespace balance_report
