#include "services/ad_mediation_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/storage/player_prefs.h"
#include "save/key_utils.h"
#include "service_scene.h"
#include "support/log_capture.h"

namespace services_test {
namespace {

using game::services::AdMediationManager;

class AdMediationManagerTest : public ServiceScene {
protected:
    // Returns copies in the order of logging, so an index into the result is the nth event of that
    // name.
    std::vector<FakeAnalytics::Event> EventsNamed(const std::string& name) const {
        std::vector<FakeAnalytics::Event> found;
        for (const auto& e : analytics->events())
            if (e.name == name) found.push_back(e);
        return found;
    }
    // The default of -1 cannot be mistaken for a sum, so a missing key does not pass for a cache
    // that was reset to 0.
    static float StoredCache() {
        return platform::PlayerPrefs::GetFloat(game::save::KeyUtils::TroasCache, -1);
    }
};

TEST_F(AdMediationManagerTest, RevenueAccumulatesUntilACentThenIsLoggedAndReset) {
    BuildReady();
    // Three impressions of 0.004 each: 0.004 and 0.008 stay in the cache, then 0.012 passes 0.01,
    // is logged as one event and leaves 0.
    const std::vector<float> storedAfter{0.004f, 0.008f, 0.0f};
    for (float expected : storedAfter) {
        ads->ReportImpression(FakeAds::Impression(0.004));
        Deliver();
        EXPECT_NEAR(StoredCache(), expected, 1e-6);
    }
    const auto revenue = EventsNamed("Daily_Ads_Revenue");
    ASSERT_EQ(revenue.size(), 1u);
    ASSERT_EQ(revenue[0].parameters.size(), 2u);
    EXPECT_EQ(revenue[0].parameters[0].name, "value");
    // Compared with a tolerance because the sum is built up in floats, where 0.004 has no exact
    // form.
    EXPECT_NEAR(std::get<double>(revenue[0].parameters[0].value), 0.012, 1e-6);
    EXPECT_EQ(revenue[0].parameters[1],
              (platform::services::AnalyticsParameter{"currency", std::string("USD")}));
}

TEST_F(AdMediationManagerTest, AStoredCacheOfTwoCentsIsLoggedWhenInitialisationCompletes) {
    // Stored before the manager is built, since this test reports no impression: the event must
    // come from initialisation alone.
    platform::PlayerPrefs::SetFloat(game::save::KeyUtils::TroasCache, 0.02f);
    BuildReady();
    ASSERT_EQ(EventsNamed("Daily_Ads_Revenue").size(), 1u);
    EXPECT_EQ(StoredCache(), 0.0f);
}

// What no revenue sum can be: the next impression starts the sum again, and the log says so.
TEST_F(AdMediationManagerTest, AnUnusableStoredCacheCountsAgainFromZeroWithAWarning) {
    // The first four are floats that no sum can be. The last two have the wrong type: the integer
    // 3, and a text that is refused although it looks like a number.
    const std::vector<platform::SettingsStore::Value> unusable = {
        -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), -0.5f, 3, std::string("0.5")};
    // Built while the cache is still absent, so the bad values are met by an impression and not by
    // the check at start-up.
    BuildReady();
    for (const auto& stored : unusable) {
        platform::PlayerPrefs::SetValue(game::save::KeyUtils::TroasCache, stored);
        testing_support::LogCapture log;
        ads->ReportImpression(FakeAds::Impression(0.004));
        Deliver();
        // The new sum is exactly this one impression, so nothing of the bad value was added. The
        // index printed on failure is that of the value's type, which the four floats share.
        EXPECT_NEAR(StoredCache(), 0.004f, 1e-6) << stored.index();
        EXPECT_EQ(log.AtLeast(spdlog::level::warn).size(), 1u) << stored.index();
    }
    // Infinity is above a cent, so an event here would mean that a bad value had been logged as
    // revenue.
    EXPECT_TRUE(EventsNamed("Daily_Ads_Revenue").empty());
}

TEST_F(AdMediationManagerTest, TwoImpressionsBetweenFramesLogTheLastAndReportBothOnePerFrame) {
    BuildReady();
    auto first = FakeAds::Impression(0.001);
    auto second = FakeAds::Impression(0.002);
    second->adNetwork = "second_network";
    ads->ReportImpression(first);
    ads->ReportImpression(second);
    // Both impressions must have arrived before the first Step, or they would be spread over
    // frames and the test would not show what happens when two meet in one.
    ads->WaitForNotices();

    // In this frame paid_ad_impression is sent once, with the data of the second impression only.
    // The ad_impression events and attribution records are queued instead and leave one per frame,
    // so the first impression goes now and the second with the next Step.
    Step();
    const auto paid = EventsNamed("paid_ad_impression");
    ASSERT_EQ(paid.size(), 1u);
    // Compared as a whole, so order and types count too. The revenue passes through a float, so
    // the expected value is 0.002f widened to double, which differs from the double 0.002.
    const std::vector<platform::services::AnalyticsParameter> expected{
        {"ad_platform", std::string(AdMediationManager::kMediationName)},
        {"ad_source", std::string("second_network")},
        {"ad_unit_name", std::string("rewarded_video")},
        {"ad_format", std::string("fake_instance")},
        {"currency", std::string("USD")},
        {"value", static_cast<double>(0.002f)}};
    EXPECT_EQ(paid[0].parameters, expected);
    EXPECT_EQ(EventsNamed("ad_impression").size(), 1u);
    EXPECT_EQ(attribution->records.size(), 1u);

    Step();
    const auto impressions = EventsNamed("ad_impression");
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[1].parameters[1],
              (platform::services::AnalyticsParameter{"ad_source", std::string("second_network")}));
    // The two events fill ad_format from different fields: paid_ad_impression carries the instance
    // and ad_impression the placement.
    EXPECT_EQ(impressions[1].parameters[3],
              (platform::services::AnalyticsParameter{"ad_format", std::string("fake_placement")}));
    ASSERT_EQ(attribution->records.size(), 2u);
    EXPECT_EQ(attribution->records[1].source, AdMediationManager::kAttributionSource);
    EXPECT_DOUBLE_EQ(attribution->records[1].revenue, static_cast<double>(0.002f));
    EXPECT_EQ(attribution->records[1].currency, "USD");
    // Further frames must add nothing, which shows that an impression leaves the queue once it is
    // sent.
    Step(3);
    EXPECT_EQ(EventsNamed("ad_impression").size(), 2u);
}

TEST_F(AdMediationManagerTest, ImpressionsWithoutARecordOrARevenueNeitherBlockNorAttribute) {
    BuildReady();
    auto unpriced = FakeAds::Impression(0);
    // Removes the revenue altogether, which is not the same as a revenue of 0.
    unpriced->revenue.reset();
    ads->ReportImpression(nullptr);
    ads->ReportImpression(unpriced);
    ads->ReportImpression(FakeAds::Impression(0.003));
    Deliver(4);
    // Three reports give two events: the null one has nothing to log, and the unpriced one is
    // logged but not attributed. The priced one comes last, so its record also shows that the
    // others did not hold up the queue.
    EXPECT_EQ(EventsNamed("ad_impression").size(), 2u);
    ASSERT_EQ(attribution->records.size(), 1u);
    EXPECT_DOUBLE_EQ(attribution->records[0].revenue, static_cast<double>(0.003f));
}

TEST_F(AdMediationManagerTest, AClosedVideoOfflineRaisesTheNoticeOneSecondLater) {
    BuildReady();
    platform::services::Network::SetReachabilityOverride(
        platform::services::NetworkReachability::NotReachable);
    ads->ReportClosed();
    Deliver();
    // The close has been handled by now, but the notice has to wait for kReloadWaitSeconds.
    EXPECT_TRUE(notices().empty());
    StepSeconds(AdMediationManager::kReloadWaitSeconds);
    EXPECT_EQ(notices(), std::vector<std::string>{"Check your internet and try again"});
}

TEST_F(AdMediationManagerTest, PauseChangesReachTheService) {
    BuildReady();
    backend().PostPause(true);
    backend().PostPause(false);
    Step();
    // Both changes were posted before a single Step and must arrive separately and in order.
    // Passing on only the final state would give just false.
    EXPECT_EQ(ads->pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace services_test
