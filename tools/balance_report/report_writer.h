#pragma once
// What the tool makes of a set of run report lines, wherever they were played: runs.csv (the runs
// by seed, then run), balance.png and summary.txt in the output folder.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace balance_report {

// Writes the three files into `out` (made if missing) and the summary to `log`; each problem (the
// `problems` given, lines that are no report, a chart gnuplot could not draw) goes to `errors`.
// True when every line charted without a problem.
bool WriteBalanceReport(const std::vector<std::string>& lines, std::vector<std::string> problems,
                        const std::filesystem::path& out, std::ostream& log, std::ostream& errors);

}  // namespace balance_report
