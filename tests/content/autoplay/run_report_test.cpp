// The report's line and the demo's summary, as a script reading them relies on.
#include "content/autoplay/run_report.h"

#include <gtest/gtest.h>

namespace content::autoplay {
namespace {

RunReport MadeRun(int run, int level, double seconds, std::string cause) {
    RunReport r;
    r.seed = 7;
    r.run = run;
    r.highestLevel = level;
    r.kills = 10 * level;
    r.seconds = seconds;
    r.hitsTaken = 3;
    r.waves = 1;
    r.bossesMet = 1;
    r.boostersClaimed[static_cast<std::size_t>(game::rules::BoosterType::ShieldBooster)] = 2;
    r.coinsEarned = 40;
    r.startLevel = run % 2 ? 1 : 4;
    r.levelUps = level - 1;
    r.upgrades.coins[static_cast<std::size_t>(game::rules::BoosterType::None)] = 1;
    r.upgrades.ads[static_cast<std::size_t>(game::rules::BoosterType::ExpBooster)] = 2;
    r.continues = 1;
    r.multiplier = run % 2 ? 0 : 3;
    r.coinsPaid = 10 * level;
    r.causeOfDeath = std::move(cause);
    r.pooledCopies = 42;
    r.longestFrameMs = 3.14159;
    r.longestFrameCpuMs = 2.71828;
    r.longestCaptureFrameMs = 201.005;
    r.levelTimeline = {{0, 1}, {12.34567, 4}, {seconds, level}};
    return r;
}

TEST(RunReportTest, OneLineWithEveryFigureInAFixedOrderAndShortDecimals) {
    EXPECT_EQ(ToJsonLine(MadeRun(2, 6, 61.23349, "boss attack")),
              R"({"seed":7,"run":2,"highestLevel":6,"kills":60,"seconds":61.233,"hitsTaken":3,"waves":1,)"
              R"("bossesMet":1,"bossesBeaten":0,"boostersClaimed":{"LifeBooster":0,"ShieldBooster":2,)"
              R"("ExpBooster":0,"Boom":0,"MaxLevelBooster":0,"Chest":0},"coinsEarned":40,"startLevel":4,)"
              R"("levelUps":5,"upgrades":{"coins":{"LifeBooster":0,"ShieldBooster":0,"ExpBooster":0,"Boom":0,)"
              R"("MaxLevelBooster":0,"Chest":0,"None":1},"ads":{"LifeBooster":0,"ShieldBooster":0,"ExpBooster":2,)"
              R"("Boom":0,"MaxLevelBooster":0,"Chest":0,"None":0}},"continues":1,"multiplier":3,"coinsPaid":60,)"
              R"("causeOfDeath":"boss attack","pooledCopies":42,"longestFrameMs":3.14,"longestFrameCpuMs":2.72,)"
              R"("longestCaptureFrameMs":201.01,)"
              R"("levelTimeline":[[0.0,1],[12.346,4],[61.233,6]]})");
}

TEST(RunReportTest, TheSummaryGivesMediansAndTotals) {
    RunTotals totals;
    // Four runs, because an even count has no middle one: the sorted levels 3, 5, 6, 8 give a
    // median of 5.5, and the times 30, 70, 80, 90 give 75.0. They are added unsorted, so the
    // totals have to do the ordering.
    for (const RunReport& run : {MadeRun(1, 3, 30, "hearts"), MadeRun(2, 8, 90, "boss"), MadeRun(3, 5, 70, "hearts"),
                                 MadeRun(4, 6, 80, "hearts")})
        totals.Add(run);
    const std::string summary = totals.SummaryLine();
    EXPECT_NE(summary.find("4 run(s): median level 5.5, median 75.0 s (best level 8, 270.0 s in all)"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("kills 220, hits taken 12, waves 4, bosses met 4 and beaten 0"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("ShieldBooster 8"), std::string::npos) << summary;
    // Level-ups are 2 + 7 + 4 + 5 = 18, and the two head starts and two multipliers come from runs
    // 2 and 4. Causes of death are listed by name, since "hearts" is added first but "boss" leads.
    EXPECT_NE(summary.find("coins earned 160, head starts 2, level-ups 18, upgrades by coins 4 and by video 8, "
                           "continues 4, multipliers won 2, coins paid 220, deaths (boss 1, hearts 3)"),
              std::string::npos)
        << summary;
}

}  // namespace
}  // namespace content::autoplay
