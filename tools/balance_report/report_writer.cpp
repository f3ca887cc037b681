#include "report_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <system_error>

#include "balance_chart.h"
#include "run_table.h"

namespace balance_report {

bool WriteBalanceReport(const std::vector<std::string>& lines, std::vector<std::string> problems,
                        const std::filesystem::path& out, std::ostream& log, std::ostream& errors) {
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        errors << fmt::format("balance_report: cannot make {}: {}\n", out.string(), error.message());
        return false;
    }
    auto runs = ReadRuns(lines, problems);
    // Gathered lines come in any order: the table reads the same however they were played.
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return a.Number("seed") != b.Number("seed") ? a.Number("seed") < b.Number("seed")
                                                    : a.Number("run") < b.Number("run");
    });
    for (const std::string& problem : problems) errors << "balance_report: " << problem << '\n';
    if (runs.empty()) {
        errors << "balance_report: no run reported\n";
        return false;
    }
    if (!WriteCsv(runs, out / "runs.csv")) {
        errors << fmt::format("balance_report: cannot write {}\n", (out / "runs.csv").string());
        return false;
    }
    std::string chartError;
    const bool charted = DrawChart(runs, out, chartError);
    if (!charted) errors << "balance_report: " << chartError << '\n';
    const std::string summary = Summarise(runs).Text();
    std::ofstream(out / "summary.txt") << summary << '\n';
    log << summary << '\n'
        << fmt::format("wrote {}/runs.csv{}\n", out.string(), charted ? ", balance.png" : "");
    return charted && problems.empty();
}

}  // namespace balance_report
