// The bot's whole runs, read from the report it writes: it takes the head start on some runs and
// not on others, takes an upgrade at every level-up while it plays (never more upgrades than
// level-ups), continues at most once per run, takes the multiplier on some runs, and each run's end
// pays exactly the result's reward for the level reached, its bonus included. Each report's level
// timeline starts at level 1, holds the head start, and climbs to the highest level within the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

int Sum(const nlohmann::json& byKind) {
    int total = 0;
    for (const auto& [kind, count] : byKind.items()) total += count.get<int>();
    return total;
}

TEST(DemoBotTest, EveryRunGoesThroughThePopupsAndEndsOnTheResultsReward) {
    const testing_support::TempFolder folder;
    const auto report = folder.Path() / "runs.jsonl";
    const std::string command =
        std::string("'") + LE_TEST_PROGRAM + "' --headless --autoplay --runs 8 --seed 7 --data-dir '" +
        (folder.Path() / "data").string() + "' --report '" + report.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream lines(report);
    std::vector<nlohmann::json> runs;
    for (std::string line; std::getline(lines, line);) runs.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(runs.size(), 8u);
    int headStarts = 0, multipliers = 0, upgrades = 0;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.dump());
        const int start = run["startLevel"], level = run["highestLevel"], multiplier = run["multiplier"];
        EXPECT_TRUE(start >= 1 && start <= 6);
        headStarts += start > 1;
        const int taken = Sum(run["upgrades"]["coins"]) + Sum(run["upgrades"]["ads"]);
        EXPECT_LE(taken, run["levelUps"].get<int>());
        upgrades += taken;
        EXPECT_LE(run["continues"].get<int>(), 1);
        EXPECT_TRUE(multiplier == 0 || (multiplier >= 2 && multiplier <= 5));
        multipliers += multiplier > 0;
        // The reward is 10 x internal level + 10, that is 10 x the display level, paid once, and as
        // much again times the multiplier when the bonus was won.
        EXPECT_EQ(run["coinsPaid"].get<int>(), 10 * level * (1 + multiplier));
        EXPECT_NE(run["causeOfDeath"], "none");
        EXPECT_GT(run["pooledCopies"].get<int>(), 0);

        const auto& timeline = run["levelTimeline"];
        ASSERT_FALSE(timeline.empty());
        EXPECT_EQ(timeline.front()[1], 1);
        if (start > 1) {
            ASSERT_GE(timeline.size(), 2u);
            EXPECT_EQ(timeline[1][1], start);
        }
        int highest = 0;
        double before = 0;
        for (const auto& step : timeline) {
            const double at = step[0];
            EXPECT_GE(at, before);
            EXPECT_LE(at, run["seconds"].get<double>());
            before = at;
            highest = std::max(highest, step[1].get<int>());
        }
        EXPECT_EQ(highest, level);
    }
    EXPECT_GT(headStarts, 0);
    EXPECT_LT(headStarts, 8);
    EXPECT_GT(multipliers, 0);
    EXPECT_LT(multipliers, 8);
    EXPECT_GT(upgrades, 0);
}

}  // namespace
