#include "services/tracking.h"

#include <gtest/gtest.h>

#include "platform/time/time.h"
#include "service_scene.h"

namespace services_test {
namespace {

using game::framework::GameState;
using game::rules::BoosterType;
using game::services::Tracking;
using platform::services::AnalyticsParameter;

class TrackingTest : public ServiceScene {
protected:
    TrackingTest() {
        Build();
        analytics->WaitForCheck();  // ready from here on, whichever fake is installed later
        // The level and life are read each time the probe is called, not when it is set. The probe
        // points at this fixture and must not be called after it is gone.
        Tracking::SetPlayerProbe([this] { return Tracking::PlayerSnapshot{playerLevel, playerLife}; });
    }
    // Past the delivery wait of events without parameters.
    void PastDeliveryWait() {
        StepSeconds(game::services::CloudServicesManager::kDeliveryDelaySeconds + 0.1f);
    }
    static AnalyticsParameter Int(const char* name, std::int64_t value) { return {name, value}; }

    std::int32_t playerLevel = 4;
    std::int32_t playerLife = 2;
};

TEST(TrackingNamesTest, LevelEventsCountFromOneWithThreeDigits) {
    // The index counts from zero and the name from one, padded to three digits: 8 becomes 9 and
    // gives Level_009, 123 gives Level_124.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "Level_001"}, {8, "Level_009"}, {9, "Level_010"}, {98, "Level_099"}, {99, "Level_100"}, {123, "Level_124"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(Tracking::LevelEventName(level), name);
}

TEST(TrackingNamesTest, BoosterEventsNameTheBoostersWord) {
    // The word in the name is not always that of the type: LifeBooster gives heart and
    // ShieldBooster gives carry. The flag picks click or coll, and None yields an empty name.
    const std::vector<std::tuple<BoosterType, bool, std::string>> cases{
        {BoosterType::LifeBooster, true, "Ads_reward_click_heart"},
        {BoosterType::ShieldBooster, false, "Ads_reward_coll_carry"},
        {BoosterType::ExpBooster, true, "Ads_reward_click_exp"},
        {BoosterType::Boom, false, "Ads_reward_coll_boom"},
        {BoosterType::MaxLevelBooster, true, "Ads_reward_click_max"},
        {BoosterType::Chest, false, "Ads_reward_coll_chest"},
        {BoosterType::None, true, ""},
    };
    for (const auto& [type, isClick, name] : cases) EXPECT_EQ(Tracking::BoosterEventName(type, isClick), name);
}

TEST_F(TrackingTest, RewardEventsFollowTheScreenTheRewardWasEarnedOn) {
    struct Case {
        GameState state;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {GameState::Start, {"Ads_reward_start"}}, {GameState::Win, {"Ads_reward_win"}},
        {GameState::Lose, {"Ads_reward_continue"}}, {GameState::Coin, {"Ads_reward_more"}},
        {GameState::None, {}}, {GameState::Home, {}}, {GameState::Rank, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A new fake for each row keeps the events of earlier rows out of the comparison.
        analytics = Install<FakeAnalytics>();
        Tracking::SendRewardAds(c.state);
        // For the rows that expect nothing, the wait shows that no event turns up late either.
        PastDeliveryWait();
        EXPECT_EQ(analytics->names(), c.names);
    }
    analytics = Install<FakeAnalytics>();
    Tracking::SendRewardAds(GameState::Win);
    // Read without any wait, since this event has a parameter. The player's level 4 is reported as
    // 5.
    EXPECT_EQ(analytics->events()[0].parameters, std::vector<AnalyticsParameter>{Int("pLevel", 5)});
}

TEST_F(TrackingTest, LossAndExitCarryTheirParametersInOrder) {
    Tracking::SendLoseGame(Tracking::Param::pEleBoss);
    Tracking::SendExitGame(GameState::Coin, 99);
    Tracking::SendExitGame(GameState::Setting, 99);
    Tracking::SendRewardAdsBooster(BoosterType::Chest, true);
    const auto events = analytics->events();
    // Four sends leave three events, so only one of the two exits is reported.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "Level_Lose");
    EXPECT_EQ(events[0].parameters, (std::vector<AnalyticsParameter>{Int("pEle_Boss", 2), Int("pLevel", 5)}));
    EXPECT_EQ(events[1].name, "Level_End");
    EXPECT_EQ(events[1].parameters, (std::vector<AnalyticsParameter>{Int("paramLose", 1), Int("pLevel", 5)}))
        << "the level comes from the player, not the argument";
    EXPECT_EQ(events[2].name, "Ads_reward_click_chest");
}

TEST_F(TrackingTest, OfflineTheEventsWithParametersAreLostAndTheOthersStillHandedOver) {
    platform::services::Network::SetReachabilityOverride(
        platform::services::NetworkReachability::NotReachable);
    Tracking::SendLoseGame(Tracking::Param::pEleHeart);
    Tracking::SendRewardAds(GameState::Win);
    // Goes through the manager's delayed path and still reaches the service without a network, so
    // it is the one name found after the wait.
    game::services::CloudServicesManager::Instance()->LogEvent(Tracking::EventName::AdsReward);
    PastDeliveryWait();
    EXPECT_EQ(analytics->names(), std::vector<std::string>{"Ads_reward"});
}

TEST_F(TrackingTest, AnEventLoggedWhilePausedGoesOutASecondOfGameTimeAfterResuming) {
    // Frames still run at scale 0, but game time stands still, so the delivery delay makes no
    // progress during the three seconds below.
    platform::Time::SetTimeScale(0);
    Tracking::SendLevelPlayer(8);
    StepSeconds(3);
    EXPECT_TRUE(analytics->events().empty());
    platform::Time::SetTimeScale(1);
    StepSeconds(0.9f);
    EXPECT_TRUE(analytics->events().empty());
    // Together with the 0.9 s before, 1.1 s of game time have passed since resuming, which is just
    // beyond the delay.
    StepSeconds(0.2f);
    EXPECT_EQ(analytics->names(), std::vector<std::string>{"Level_009"});
}

// Builds nothing itself, so that a test can hold the check, change its status or make logging fail
// before Build starts the check.
class AnalyticsReadinessTest : public ServiceScene {};

TEST_F(AnalyticsReadinessTest, ACheckCompletingOnAWorkerMakesTheManagerReadyAndEnablesCollection) {
    Build();
    analytics->WaitForCheck();
    auto* cloud = game::services::CloudServicesManager::Instance();
    // No frame has been stepped since the check ended, so its completion alone must have set the
    // readiness and enabled collection.
    EXPECT_TRUE(cloud->isReady());
    EXPECT_TRUE(analytics->collecting);
    EXPECT_EQ(cloud->dependencyStatus(), platform::services::DependencyStatus::Available);
}

TEST_F(AnalyticsReadinessTest, EventsWaitForReadinessButAtMostFourSecondsOfGameTime) {
    analytics->holdCheck = true;
    Build();
    Step();
    auto* cloud = game::services::CloudServicesManager::Instance();
    cloud->LogEvent("early");
    cloud->LogEvent("late");
    // Past the delivery delay but within the readiness budget, so only the held check can be
    // keeping the events back.
    StepSeconds(1.5f);
    EXPECT_TRUE(analytics->events().empty()) << "waiting for the check";
    // Returns once the completion has run; the two frames after it let the waiting events go, in
    // the order they were logged.
    analytics->Finish();
    Step(2);
    EXPECT_EQ(analytics->names(), (std::vector<std::string>{"early", "late"}));
}

TEST_F(AnalyticsReadinessTest, AnUnavailableServiceIsNeverReadyAndStillGetsEventsAfterTheBudget) {
    analytics->status = platform::services::DependencyStatus::UnavailableMissing;
    Build();
    analytics->WaitForCheck();
    auto* cloud = game::services::CloudServicesManager::Instance();
    EXPECT_FALSE(cloud->isReady());
    EXPECT_FALSE(analytics->collecting);
    cloud->LogEvent("Level_002");
    // The deadline is the delay plus the budget. This stops 0.2 s short of it, and the 0.4 s
    // further down end 0.2 s beyond it.
    StepSeconds(game::services::CloudServicesManager::kDeliveryDelaySeconds +
                game::services::CloudServicesManager::kReadyBudgetSeconds - 0.2f);
    EXPECT_TRUE(analytics->events().empty());
    StepSeconds(0.4f);
    EXPECT_EQ(analytics->names(), std::vector<std::string>{"Level_002"});
}

TEST_F(AnalyticsReadinessTest, AFailureWhileLoggingADelayedEventIsSwallowed) {
    analytics->throwOnLog = true;
    Build();
    game::services::CloudServicesManager::Instance()->LogEvent("Level_003");
    // The fake throws from inside a stepped frame, so an exception that was not caught there would
    // come out of StepSeconds.
    EXPECT_NO_THROW(StepSeconds(2));
}

}  // namespace
}  // namespace services_test
