#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/rank_datas.h"
#include "framework/load_resource_controller.h"
#include "platform/core/engine_reset.h"
#include "platform/core/resources.h"
#include "support/log_capture.h"

namespace {

TEST(ShippedRankDatas, LoadsAtItsPathWithNothingTheGameWouldGetWrong) {
    platform::ResetEngine();
    content::RegisterRankViewDatas();
    testing_support::LogCapture log;
    const auto datas = game::framework::LoadResourceController::GetRankViewDatas();
    ASSERT_NE(datas, nullptr);
    EXPECT_EQ(datas->rankViewDatas.size(), 5000u);
    EXPECT_THAT(datas->FindProblems(), ::testing::IsEmpty());
    EXPECT_THAT(log.AtLeast(spdlog::level::warn), ::testing::IsEmpty());
}

// Parsed by a worker ahead of the home screen, or by the first load when that comes first: either
// way once, and the same asset as a plain load's.
TEST(ShippedRankDatas, APreparedAssetIsParsedOnceWhoeverGetsThereFirst) {
    for (const bool workerFirst : {true, false}) {
        SCOPED_TRACE(workerFirst ? "the worker first" : "the load first");
        platform::ResetEngine();
        content::RegisterRankViewDatas();
        content::preparation::PreparationQueue queue(1);
        if (!workerFirst) queue.Hold();
        content::PrepareRankViewDatas(queue);
        if (workerFirst) queue.WaitUntilIdle();
        const auto loaded = platform::Resources::Load<game::leaderboard::RankViewDatas>(
            game::framework::PathUtils::rankViewDatas);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->rankViewDatas.size(), 5000u);
        queue.ReleaseHeld();
        queue.WaitUntilIdle();
        EXPECT_EQ(platform::Resources::Load<game::leaderboard::RankViewDatas>(
                      game::framework::PathUtils::rankViewDatas),
                  loaded);
        queue.Stop();
    }
    platform::ResetEngine();
}

// The file is exactly what the tool writes from the recorded seed, so it can always be regenerated.
TEST(ShippedRankDatas, IsWhatTheToolGeneratesFromItsSeed) {
    platform::ResetEngine();
    std::ifstream in(content::RankDatasFile(), std::ios::binary);
    ASSERT_TRUE(in) << content::RankDatasFile();
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), content::GenerateRankViewDatas(content::kRankDatasSeed)->ToText());
}

}  // namespace
