// The balance report's runs played elsewhere: the job list's commands survive the shell whatever
// the game's path holds, GNU parallel plays a tiny list into report lines, and reports gathered in a
// folder chart in seed order with whatever is no report named.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "job_list.h"
#include "report_folder.h"
#include "report_writer.h"
#include "run_table.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BalanceJobsTest, AJobLineKeepsAGamePathWithSpacesAndQuotesWhole) {
    const testing_support::TempFolder folder;
    const fs::path game = folder.Path() / "it's a \"game\" $HOME";
    fs::create_symlink("/bin/echo", game);
    const fs::path printed = folder.Path() / "printed.txt";
    const std::string command = balance_report::JobLine(game, 7) + " > '" + printed.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(
        ReadAll(printed),
        "--headless --autoplay --runs 1 --seed 7 --ads instant --log-level warn --report /dev/stdout\n");
}

TEST(BalanceJobsTest, GnuParallelPlaysAJobListIntoReportLines) {
    if (std::system("command -v parallel >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GNU parallel is not installed";
    const testing_support::TempFolder folder;
    balance_report::FarmOptions options;
    options.game = LE_TEST_PROGRAM;
    options.runs = 2;
    options.firstSeed = 3;
    const fs::path jobs = folder.Path() / "jobs.txt";
    ASSERT_TRUE(balance_report::WriteJobList(options, jobs));
    fs::create_directories(folder.Path() / "reports");
    const std::string command = "parallel --will-cite --jobs 2 < '" + jobs.string() + "' > '" +
                                (folder.Path() / "reports" / "runs.jsonl").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<std::string> problems;
    const auto runs = balance_report::ReadRuns(
        balance_report::ReadReportFolder(folder.Path() / "reports", problems), problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Number("seed") + runs[1].Number("seed"), 3 + 4);
    for (const auto& run : runs) EXPECT_GT(run.Number("seconds"), 0);
}

TEST(BalanceJobsTest, ReportsGatheredInAFolderChartInSeedOrderAndWhatIsNoReportIsNamed) {
    const testing_support::TempFolder folder;
    const fs::path reports = folder.Path() / "reports";
    fs::create_directories(reports / "second machine");
    const auto line = [](int seed, double seconds, int level) {
        return R"({"seed":)" + std::to_string(seed) + R"(,"run":1,"highestLevel":)" + std::to_string(level) +
               R"(,"seconds":)" + std::to_string(seconds) +
               R"(,"causeOfDeath":"hearts","levelTimeline":[[0,1]]})";
    };
    std::ofstream(reports / "first.jsonl") << line(5, 200, 9) << '\n' << line(2, 150, 8) << '\n';
    std::ofstream(reports / "second machine" / "runs.jsonl") << '\n'
                                                             << line(9, 300, 11) << "\nnot a report\n";
    std::ofstream(reports / "joblog.txt") << "Seq Host Starttime\n";  // not a report file: left alone

    std::vector<std::string> problems;
    const auto lines = balance_report::ReadReportFolder(reports, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(lines.size(), 4u);
    std::ostringstream log, errors;
    const fs::path out = folder.Path() / "out";
    EXPECT_FALSE(balance_report::WriteBalanceReport(lines, problems, out, log, errors))
        << "one line is no report";
    EXPECT_NE(errors.str().find("not a report"), std::string::npos) << errors.str();

    std::ifstream csv(out / "runs.csv");
    std::vector<std::string> seeds;
    std::string row;
    std::getline(csv, row);  // the header
    while (std::getline(csv, row)) seeds.push_back(row.substr(0, row.find(',')));
    EXPECT_EQ(seeds, (std::vector<std::string>{"2", "5", "9"}));
    EXPECT_NE(ReadAll(out / "summary.txt").find("3 runs"), std::string::npos);
    EXPECT_TRUE(fs::exists(out / "balance.png"));
}

}  // namespace
