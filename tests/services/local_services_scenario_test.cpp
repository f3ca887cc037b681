// The service controller over the real local stand-ins (the house ad network, the file-backed
// analytics), as a headless run of the program has them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "platform/services/local_analytics.h"
#include "platform/services/local_attribution_client.h"
#include "platform/services/service_clock.h"
#include "platform/time/time.h"
#include "service_scene.h"
#include "services/tracking.h"

namespace services_test {
namespace {

class LocalServicesScenario : public ServiceScene {
protected:
    LocalServicesScenario() { platform::services::ServiceClock::FollowFrames(true); }
    ~LocalServicesScenario() override { platform::services::ServiceClock::FollowFrames(false); }

    game::services::MasterControl* BuildOver(platform::services::AdMode mode) {
        platform::services::InstallLocalServices({mode, false});
        platform::services::Services::Install(
            std::make_unique<platform::services::LocalAnalytics>(dataDir()));
        platform::services::Services::Install(
            std::make_unique<platform::services::LocalAttributionClient>(dataDir()));
        game::services::MasterControl* control = Build();
        StepSeconds(2.0f);  // initialisation and the first load
        return control;
    }
    std::string AnalyticsLines() const {
        std::ifstream in(dataDir() / "analytics.jsonl");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LocalServicesScenario, AnInstantVideoRewardsOnTheMainThreadTheFrameAfterItsNoticeAndIsReported) {
    game::services::MasterControl* control = BuildOver(platform::services::AdMode::Instant);
    const auto mainThread = std::this_thread::get_id();
    int calls = 0, frame = 0;
    bool onMainThread = false;
    const int requestedAt = platform::Time::frameCount();
    control->ShowRewardedAd([&](bool rewarded) {
        ++calls;
        frame = platform::Time::frameCount();
        onMainThread = rewarded && std::this_thread::get_id() == mainThread;
    });
    StepSeconds(5.0f);  // the analytics delivery wait is at most a few seconds of game time
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMainThread);
    // The notice comes from the network's worker as the request is made; the reward follows in
    // the next frame.
    EXPECT_EQ(frame, requestedAt + 1);
    EXPECT_NE(
        AnalyticsLines().find(std::string("\"") + game::services::Tracking::EventName::AdsReward + "\""),
        std::string::npos)
        << AnalyticsLines();
}

TEST_F(LocalServicesScenario, WithNoVideoEverReadyTheNoticeIsRaisedAndNoCallbackRuns) {
    game::services::MasterControl* control = BuildOver(platform::services::AdMode::Never);
    int calls = 0;
    control->ShowRewardedAd([&](bool) { ++calls; });
    StepSeconds(3.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(notices(), (std::vector<std::string>{game::services::MasterControl::kNoAdNotice}));
}

}  // namespace
}  // namespace services_test
