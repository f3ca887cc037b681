// The stand-ins that keep records in the data folder: analytics and attribution lines.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/services/local_analytics.h"
#include "platform/services/local_attribution_client.h"
#include "support/services_fixture.h"

namespace {

using nlohmann::ordered_json;

std::vector<ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(ordered_json::parse(line));
    return lines;
}

class LocalRecordsTest : public testing_support::ServicesFixture {};

TEST_F(LocalRecordsTest, AnalyticsWritesOneLinePerEventWithTypedParametersInOrder) {
    platform::services::LocalAnalytics analytics(dataDir());
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("Level_Lose", {{"pEle_Heart", std::int64_t{0}}, {"pLevel", std::int64_t{7}}});
    analytics.LogEvent("Daily_Ads_Revenue", {{"value", 0.012}, {"currency", std::string("USD")}});
    analytics.LogEvent("Ads_reward");

    const auto lines = ReadLines(dataDir() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Level_Lose");
    EXPECT_EQ(lines[0]["params"].dump(), R"({"pEle_Heart":0,"pLevel":7})");
    EXPECT_TRUE(lines[1]["params"]["value"].is_number_float());
    EXPECT_DOUBLE_EQ(lines[1]["params"]["value"].get<double>(), 0.012);
    EXPECT_EQ(lines[1]["params"]["currency"], "USD");
    EXPECT_EQ(lines[2]["params"], ordered_json::object());
    EXPECT_TRUE(lines[2].contains("time"));
}

TEST_F(LocalRecordsTest, AnalyticsCollectsNothingUntilSwitchedOn) {
    platform::services::LocalAnalytics analytics(dataDir());
    analytics.LogEvent("Level_001");
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.LogEvent("Level_002");
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("Level_003");
    const auto lines = ReadLines(analytics.path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "Level_002");
}

TEST_F(LocalRecordsTest, TheDependencyCheckCompletesOnAWorkerThread) {
    struct Outcome {
        std::atomic<bool> done{false};
        std::thread::id thread;
        platform::services::DependencyStatus status = platform::services::DependencyStatus::UnavailableOther;
    };
    auto check = [](const std::filesystem::path& folder, Outcome& outcome) {
        platform::services::LocalAnalytics analytics(folder);
        analytics.CheckAndFixDependenciesAsync([&](platform::services::DependencyStatus status) {
            outcome.thread = std::this_thread::get_id();
            outcome.status = status;
            outcome.done = true;
        });
        analytics.WaitForCheck();
    };
    Outcome writable;
    check(dataDir(), writable);
    ASSERT_TRUE(writable.done);
    EXPECT_NE(writable.thread, std::this_thread::get_id());
    EXPECT_EQ(writable.status, platform::services::DependencyStatus::Available);

    // A folder that cannot be made: a file stands where it should be.
    std::ofstream(dataDir() / "blocked") << "x";
    Outcome blocked;
    check(dataDir() / "blocked" / "inner", blocked);
    EXPECT_EQ(blocked.status, platform::services::DependencyStatus::UnavailablePermission);
}

TEST_F(LocalRecordsTest, AttributionAppendsARevenueRecordPerCall) {
    platform::services::LocalAttributionClient attribution(dataDir());
    attribution.TrackAdRevenue({"house", 0.004, "USD"});
    attribution.TrackAdRevenue({"house", 0.008, "USD"});
    const auto lines = ReadLines(dataDir() / "ad_revenue.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["source"], "house");
    EXPECT_DOUBLE_EQ(lines[1]["revenue"].get<double>(), 0.008);
    EXPECT_EQ(lines[1]["currency"], "USD");
}

}  // namespace
