#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/rank_datas.h"
#include "framework/load_resource_controller.h"
#include "platform/core/engine_reset.h"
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
