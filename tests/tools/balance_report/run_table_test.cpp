#include "run_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using balance_report::ReadRuns;

TEST(RunTableTest, ReportLinesBecomeRowsWithDottedColumnsAndBadLinesAreNamed) {
    std::vector<std::string> errors;
    const auto runs = ReadRuns({R"({"seed":1,"upgrades":{"coins":{"Boom":2}},"causeOfDeath":"boss, then hearts","levelTimeline":[[0,1]]})",
                                "not json", R"({"seed":2,"waves":3})"},
                               errors);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(runs[0].Number("upgrades.coins.Boom"), 2);
    EXPECT_EQ(runs[0].Text("levelTimeline"), "");  // the timeline stays out of the table
    EXPECT_EQ(runs[1].Number("upgrades.coins.Boom"), 0);

    testing_support::TempFolder folder;
    ASSERT_TRUE(balance_report::WriteCsv(runs, folder.Path() / "runs.csv"));
    std::ifstream in(folder.Path() / "runs.csv");
    std::string header, first, second;
    std::getline(in, header);
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(header, "seed,upgrades.coins.Boom,causeOfDeath,waves");
    EXPECT_EQ(first, R"(1,2,"boss, then hearts",)");
    EXPECT_EQ(second, "2,,,3");
}

}  // namespace
