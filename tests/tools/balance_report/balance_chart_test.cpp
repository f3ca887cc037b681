#include "balance_chart.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "run_table.h"

namespace {

using balance_report::Quantile;
using balance_report::ReadRuns;
using balance_report::Run;

std::string RunLine(int seed, double seconds, int level, const std::string& timeline, int bossesMet = 0,
                    int bossesBeaten = 0) {
    std::ostringstream line;
    line << R"({"seed":)" << seed << R"(,"highestLevel":)" << level << R"(,"seconds":)" << seconds
         << R"(,"bossesMet":)" << bossesMet << R"(,"bossesBeaten":)" << bossesBeaten
         << R"(,"levelTimeline":)" << timeline << "}";
    return line.str();
}

TEST(BalanceChartTest, QuantilesAreByNearestRank) {
    const std::vector<double> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::pair<double, double> cases[] = {{0, 1}, {0.1, 1}, {0.25, 3}, {0.5, 5}, {0.75, 8}, {0.9, 9}, {1, 10}};
    for (const auto& [q, expected] : cases) EXPECT_EQ(Quantile(values, q), expected) << q;
    EXPECT_EQ(Quantile({}, 0.5), 0);
}

// Ten runs: run i ends at 10 × (i + 1) seconds and climbs one level every 10 s.
std::vector<Run> Staircases() {
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) {
        std::string fixed;
        for (int step = 1; step <= i; ++step) fixed += ",[" + std::to_string(10 * step) + "," + std::to_string(step + 1) + "]";
        lines.push_back(RunLine(i, 10.0 * (i + 1), i + 1, "[[0,1]" + fixed + "]"));
    }
    std::vector<std::string> errors;
    return ReadRuns(lines, errors);
}

TEST(BalanceChartTest, LevelOverTimeCountsOnlyTheRunsStillPlayingAndStopsAtATenth) {
    const auto rows = balance_report::LevelsOverTime(Staircases(), 10);
    // At 10 s all ten play (the first ends at exactly 10 s); at 100 s only the last one: a tenth.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].playing, 10);
    EXPECT_EQ(rows[0].median, 1);
    EXPECT_EQ(rows[1].playing, 10);
    EXPECT_EQ(rows[5].playing, 6);  // runs 4..9 at 50 s, each at level 6
    EXPECT_EQ(rows[5].median, 6);
    EXPECT_EQ(rows[10].playing, 1);
    EXPECT_EQ(rows[10].median, 10);
}

TEST(BalanceChartTest, TheGoalWantsTheMedianRunAndAThirdOfTheBossesBeaten) {
    std::vector<std::string> errors;
    const auto summaryOf = [&](std::vector<std::string> lines) {
        return balance_report::Summarise(ReadRuns(lines, errors));
    };
    // Bosses count by run: a third of the runs that met one beat one.
    const std::string lost = RunLine(1, 200, 8, "[]", 1, 0), won = RunLine(2, 200, 8, "[]", 2, 1);
    EXPECT_TRUE(summaryOf({lost, lost, won}).MeetsGoal());
    EXPECT_FALSE(summaryOf({lost, lost, lost, won}).MeetsGoal());
    EXPECT_FALSE(summaryOf({RunLine(1, 200, 7, "[]")}).MeetsGoal());
    EXPECT_FALSE(summaryOf({RunLine(1, 100, 9, "[]")}).MeetsGoal());
    EXPECT_FALSE(summaryOf({RunLine(1, 400, 9, "[]")}).MeetsGoal());
    EXPECT_TRUE(summaryOf({RunLine(1, 360, 9, "[]")}).MeetsGoal());  // no boss met: nothing to beat
}

TEST(BalanceChartTest, RunsOverTheFrameBudgetAreToldFromThoseThatWaitedForACore) {
    std::vector<std::string> lines;
    // The longest frame and the game thread's processor time in it, in ms.
    const std::pair<double, double> frames[] = {{12, 11}, {16.6, 16.6}, {16.8, 16.8}, {40, 3}, {90, 80}};
    for (const auto& [wall, cpu] : frames)
        lines.push_back(R"({"seed":1,"seconds":200,"longestFrameMs":)" + std::to_string(wall) +
                        R"(,"longestFrameCpuMs":)" + std::to_string(cpu) + "}");
    std::vector<std::string> errors;
    const auto summary = balance_report::Summarise(ReadRuns(lines, errors));
    EXPECT_EQ(summary.runsOverFrameBudget, 3);
    EXPECT_EQ(summary.runsWorkingOverFrameBudget, 2);
    EXPECT_NE(summary.Text().find("3 runs had a frame over 16.7 ms, 2 of them working that long"), std::string::npos)
        << summary.Text();
}

}  // namespace
