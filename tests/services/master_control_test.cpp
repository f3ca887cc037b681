#include "services/master_control.h"

#include <gtest/gtest.h>

#include "framework/game_manager.h"
#include "platform/core/engine_reset.h"
#include "platform/core/main_thread.h"
#include "platform/core/object_finder.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "save/key_utils.h"
#include "service_scene.h"
#include "services/tracking.h"

namespace services_test {
namespace {

using game::services::MasterControl;

// Records each run of a reward callback and whether it ran on the main thread.
struct RewardProbe {
    // Gets one entry per run, so an empty vector means that the callback never ran, which differs
    // from a run with false.
    std::vector<bool> runs;
    std::vector<bool> onMainThread;
    // The callable keeps a pointer to this probe, so the probe must stay in place for as long as a
    // request may still call it.
    std::function<void(bool)> Callback() {
        return [this](bool granted) {
            runs.push_back(granted);
            onMainThread.push_back(platform::MainThread::IsMainThread());
        };
    }
};

class MasterControlTest : public ServiceScene {};

TEST_F(MasterControlTest, AWatchedVideoRewardsOnceOnTheMainThreadInAFrameAndIsReported) {
    MasterControl* control = BuildReady();
    RewardProbe probe;
    control->ShowRewardedAd(probe.Callback());
    EXPECT_TRUE(probe.runs.empty()) << "not inside the request";
    EXPECT_EQ(ads->showCalls, 1);
    // Waits for the network's notices without running a frame. The probe being empty after that
    // shows that the reward is known but held back until a frame is stepped.
    ads->WaitForNotices();
    EXPECT_TRUE(probe.runs.empty()) << "not on the network's thread";
    Step(2);
    EXPECT_EQ(probe.runs, std::vector<bool>{true});
    EXPECT_EQ(probe.onMainThread, std::vector<bool>{true});
    EXPECT_FALSE(control->hasPendingReward());
    // The event carries no parameters and so goes out only after the delivery delay; the extra
    // tenth of a second steps safely past it.
    StepSeconds(game::services::CloudServicesManager::kDeliveryDelaySeconds + 0.1f);
    const auto names = analytics->names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Ads_reward"), 1);
    Step(10);
    EXPECT_EQ(probe.runs.size(), 1u) << "at most once per request";
}

TEST_F(MasterControlTest, ClosingEarlyEarnsNothingAndTheRequestStaysPending) {
    MasterControl* control = BuildReady();
    // Set after the video was reported available, so the show itself succeeds: the fake sends
    // opened, impression and closed, but no reward notice.
    ads->mode = FakeAds::Mode::CloseEarly;
    RewardProbe probe;
    control->ShowRewardedAd(probe.Callback());
    Deliver(5);
    EXPECT_TRUE(probe.runs.empty());
    EXPECT_TRUE(control->hasPendingReward());
    EXPECT_TRUE(notices().empty());
}

TEST_F(MasterControlTest, WithNoVideoReadyEachRequestRaisesTheNoticeAndNoCallback) {
    // Has to be set before Build, since the fake reports a video as available during its Init.
    // BuildReady would not do here, as it waits for a loaded video.
    ads->mode = FakeAds::Mode::Never;
    MasterControl* control = Build();
    StepSeconds(1.5f);
    RewardProbe probe;
    control->ShowRewardedAd(probe.Callback());
    control->ShowRewardedAd(probe.Callback());
    // Two requests give two notices; repeated ones are not merged.
    EXPECT_EQ(notices(), (std::vector<std::string>{"Check your internet and try again",
                                                   "Check your internet and try again"}));
    EXPECT_EQ(ads->showCalls, 0);
    Deliver(5);
    EXPECT_TRUE(probe.runs.empty());
}

TEST_F(MasterControlTest, UnlockGrantsBeforeReturningWithoutAdNoticeOrEvent) {
    MasterControl* control = Build(game::services::MasterControlState::Unlock);
    Step();
    RewardProbe probe;
    control->ShowRewardedAd(probe.Callback());
    // No frame is stepped between request and check, so the callback must have run inside
    // ShowRewardedAd.
    EXPECT_EQ(probe.runs, std::vector<bool>{true});
    // Longer than the delivery delay, so a delayed event would have shown up in the list checked
    // below.
    StepSeconds(2);
    EXPECT_EQ(ads->showCalls, 0);
    EXPECT_TRUE(notices().empty());
    EXPECT_TRUE(analytics->events().empty());
}

TEST_F(MasterControlTest, ALaterRequestReplacesAPendingOne) {
    MasterControl* control = BuildReady();
    ads->mode = FakeAds::Mode::CloseEarly;
    RewardProbe first, second;
    control->ShowRewardedAd(first.Callback());
    Deliver();
    // The first request is still pending after its video was closed early. The reward notice of
    // the next video must therefore reach the second callback alone.
    ads->mode = FakeAds::Mode::WatchThrough;
    control->ShowRewardedAd(second.Callback());
    Deliver();
    EXPECT_TRUE(first.runs.empty());
    EXPECT_EQ(second.runs, std::vector<bool>{true});
}

TEST_F(MasterControlTest, OfflineAtTheMomentOfShowingNothingIsShownAndNoNoticeRaised) {
    MasterControl* control = BuildReady();
    // The connection goes only after the video has loaded. That sets this case apart from having
    // no video: the request is kept as pending and no notice is raised.
    platform::services::Network::SetReachabilityOverride(
        platform::services::NetworkReachability::NotReachable);
    RewardProbe probe;
    control->ShowRewardedAd(probe.Callback());
    Deliver();
    EXPECT_EQ(ads->showCalls, 0);
    EXPECT_TRUE(notices().empty());
    EXPECT_TRUE(control->hasPendingReward());
}

TEST_F(MasterControlTest, ASecondControllerDestroysItselfAndInitialisesNothingTwice) {
    MasterControl* first = BuildReady();
    {
        platform::BuildScope build;
        platform::GameObject::Create("Again")->AddComponent<MasterControl>();
    }
    StepSeconds(2);
    EXPECT_EQ(MasterControl::Instance(), first);
    EXPECT_EQ(platform::FindObjectsOfType<MasterControl>().size(), 1u);
    // The first controller accounts for one ad initialisation and one dependency check; a count of
    // two would mean that the duplicate had started the services again.
    EXPECT_EQ(ads->initCalls, 1);
    EXPECT_EQ(analytics->checks, 1);
}

TEST_F(MasterControlTest, ConsentFollowsTheStoredKeys) {
    struct Case {
        int userConsent, didGdpr;
        // An empty optional means that nothing may reach the network, which is not the same as
        // sending a refusal.
        std::optional<std::string> doNotSell;
        std::optional<bool> consent;
    };
    // A stored consent of 1 counts as agreement even with DidGDPR at 0. With DidGDPR at 1, both 0
    // and 2 count as refusal, and with both keys at 0 nothing is sent.
    const std::vector<Case> cases{
        {1, 0, "false", true}, {1, 1, "false", true}, {0, 1, "true", false}, {2, 1, "true", false}, {0, 0, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "userConsent " << c.userConsent << ", DidGDPR " << c.didGdpr);
        platform::ResetEngine();
        // Each row needs new fakes, or the metadata and consent recorded for one row could satisfy
        // the next. The keys are stored before Build, so that the new controller finds them when
        // it starts.
        InstallFakes();
        platform::PlayerPrefs::SetInt(game::save::KeyUtils::UserConsent, c.userConsent);
        platform::PlayerPrefs::SetInt(game::save::KeyUtils::DidGDPR, c.didGdpr);
        Build();
        Step();
        EXPECT_EQ(game::services::MasterAdsController::userConsent, c.userConsent == 1);
        const auto it = ads->metaData.find("do_not_sell");
        EXPECT_EQ(it == ads->metaData.end() ? std::nullopt : std::optional(it->second), c.doNotSell);
        EXPECT_EQ(ads->consent, c.consent);
        EXPECT_TRUE(ads->clientSide);
        EXPECT_TRUE(ads->tracksNetwork);
    }
}

TEST_F(MasterControlTest, SendingTheGameToTheBackgroundReportsTheEndOfARunWithAPlayer) {
    Build();
    game::framework::GameManager::Instance()->state = game::framework::GameState::Win;
    backend().PostPause(true);
    Step();
    EXPECT_TRUE(analytics->events().empty()) << "no player, no report";

    game::services::Tracking::SetPlayerProbe([] { return game::services::Tracking::PlayerSnapshot{6, 2}; });
    // Coming back first makes the next pause a new move to the background.
    backend().PostPause(false);
    backend().PostPause(true);
    Step();
    const auto events = analytics->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Level_End");
    // The probe's level 6 counts from zero and is reported as 7. The event has parameters and
    // arrives without the delivery delay, so one frame is enough.
    EXPECT_EQ(events[0].parameters, (std::vector<platform::services::AnalyticsParameter>{
                                        {"paramWin", std::int64_t{1}}, {"pLevel", std::int64_t{7}}}));
}

}  // namespace
}  // namespace services_test
