#include "platform/services/house_ad_network.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/input/input.h"
#include "platform/core/object_finder.h"
#include "platform/services/rewarded_video_overlay.h"
#include "platform/time/time.h"
#include "support/services_fixture.h"

namespace {

using platform::services::AdMode;
using platform::services::HouseAdNetwork;

// What the network told, and on which thread.
struct Heard {
    std::mutex mutex;
    std::vector<std::string> notices;
    std::vector<double> revenues;
    std::atomic<bool> available{false};
    std::atomic<bool> anyOnMainThread{false};

    void Note(const std::string& notice) {
        if (std::this_thread::get_id() == mainThread) anyOnMainThread = true;
        std::lock_guard lock(mutex);
        notices.push_back(notice);
    }
    std::vector<std::string> Notices() {
        std::lock_guard lock(mutex);
        return notices;
    }
    std::thread::id mainThread = std::this_thread::get_id();
};

class HouseAdNetworkTest : public testing_support::ServicesFixture {
protected:
    std::unique_ptr<HouseAdNetwork> Start(AdMode mode) {
        auto network = std::make_unique<HouseAdNetwork>(mode);
        platform::services::RewardedVideoHandlers handlers;
        handlers.onAvailable = [this] {
            heard.Note("available");
            heard.available = true;
        };
        handlers.onUnavailable = [this] { heard.Note("unavailable"); };
        handlers.onOpened = [this] { heard.Note("opened"); };
        handlers.onRewarded = [this] { heard.Note("rewarded"); };
        handlers.onClosed = [this] { heard.Note("closed"); };
        handlers.onShowFailed = [this] { heard.Note("show failed"); };
        handlers.onImpression = [this](std::shared_ptr<const platform::services::ImpressionData> record) {
            heard.Note("impression");
            std::lock_guard lock(heard.mutex);
            heard.revenues.push_back(record->revenue.value_or(-1));
        };
        network->SetHandlers(std::move(handlers));
        network->Init("app-key", platform::services::AdUnit::RewardedVideo);
        return network;
    }
    void WaitAvailable(HouseAdNetwork& network) {
        network.WaitForNotices();
        ASSERT_TRUE(heard.available);
        ASSERT_TRUE(network.IsRewardedVideoAvailable());
    }
    static platform::services::RewardedVideoOverlay* Overlay() {
        return platform::FindObjectOfType<platform::services::RewardedVideoOverlay>();
    }

    Heard heard;
};

TEST(AdModeTest, NamesOfTheCommandLineParseBackAndOthersDoNot) {
    for (AdMode mode : {AdMode::Video, AdMode::Instant, AdMode::Never, AdMode::CloseEarly, AdMode::NoNetwork})
        EXPECT_EQ(platform::services::ParseAdMode(platform::services::AdModeName(mode)), mode);
    EXPECT_EQ(platform::services::ParseAdMode("close-early"), AdMode::CloseEarly);
    EXPECT_FALSE(platform::services::ParseAdMode("Video"));
    EXPECT_FALSE(platform::services::ParseAdMode(""));
}

TEST_F(HouseAdNetworkTest, VideoPlaysOnRealTimeWhilePausedSwallowsThePointerAndRewardsWhenWatchedThrough) {
    auto network = Start(AdMode::Video);
    WaitAvailable(*network);
    platform::Time::SetTimeScale(0);

    network->ShowRewardedVideo();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(network->IsRewardedVideoAvailable());
    backend().QueuePointer({true, true, false, {540, 500}});
    Step();
    EXPECT_FALSE(platform::Input::GetPointerDown()) << "the game must not see taps on the advertisement";
    EXPECT_TRUE(platform::Input::rawPointer().down);

    StepSeconds(platform::services::RewardedVideoOverlay::kVideoSeconds - 0.5f);
    ASSERT_NE(Overlay(), nullptr) << "still playing";
    StepSeconds(0.6f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(platform::Input::pointerCaptured());
    network->WaitForNotices();
    const auto notices = heard.Notices();
    EXPECT_EQ(std::vector<std::string>(notices.begin() + 1, notices.begin() + 5),
              (std::vector<std::string>{"opened", "impression", "rewarded", "closed"}));
    EXPECT_FALSE(heard.anyOnMainThread) << "notices come from the network's worker";
    ASSERT_EQ(heard.revenues.size(), 1u);
    EXPECT_GE(heard.revenues[0], HouseAdNetwork::kMinRevenue);
    EXPECT_LE(heard.revenues[0], HouseAdNetwork::kMaxRevenue);
    EXPECT_EQ(notices.back(), "available") << "the next video loads after the close";
}

// Closed early by its button or by Escape, the video says no reward comes, stops counting down,
// and goes once the notice has been read.
TEST_F(HouseAdNetworkTest, TheCloseButtonOrEscapeEndsTheVideoEarlyWithoutAReward) {
    using platform::services::RewardedVideoOverlay;
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape" : "close button");
        const auto from = static_cast<std::ptrdiff_t>(heard.Notices().size());
        auto network = Start(AdMode::Video);
        WaitAvailable(*network);
        network->ShowRewardedVideo();
        StepSeconds(1);
        if (byKey)
            backend().QueueKeyPress(platform::Key::Escape);
        else
            backend().QueuePointer({true, true, false, RewardedVideoOverlay::CloseButtonRect().Center()});
        Step(2);
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_TRUE(Overlay()->closedEarly());
        const float countdown = Overlay()->remainingSeconds();
        StepSeconds(RewardedVideoOverlay::kClosedNoticeSeconds - 0.2f);
        ASSERT_NE(Overlay(), nullptr) << "the notice is still up";
        EXPECT_EQ(Overlay()->remainingSeconds(), countdown);
        EXPECT_TRUE(platform::Input::pointerCaptured());
        StepSeconds(0.3f);
        EXPECT_EQ(Overlay(), nullptr);
        EXPECT_FALSE(platform::Input::pointerCaptured());
        network->WaitForNotices();
        const auto all = heard.Notices();
        const std::vector<std::string> notices(all.begin() + from, all.end());
        EXPECT_EQ(std::count(notices.begin(), notices.end(), "rewarded"), 0);
        EXPECT_EQ(std::count(notices.begin(), notices.end(), "closed"), 1);
        EXPECT_EQ(std::count(notices.begin(), notices.end(), "impression"), 1);
    }
}

TEST_F(HouseAdNetworkTest, HeadlessModesReportWithoutShowingAnything) {
    struct Case {
        AdMode mode;
        std::vector<std::string> afterShow;
    };
    const std::vector<Case> cases{
        {AdMode::Instant, {"opened", "impression", "rewarded", "closed", "available"}},
        {AdMode::CloseEarly, {"opened", "impression", "closed", "available"}},
        {AdMode::Never, {"show failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::services::AdModeName(c.mode)));
        heard.notices.clear();
        auto network = Start(c.mode);
        network->WaitForNotices();
        EXPECT_EQ(network->IsRewardedVideoAvailable(), c.mode != AdMode::Never);
        heard.notices.clear();
        network->ShowRewardedVideo();
        EXPECT_EQ(Overlay(), nullptr);
        network->WaitForNotices();
        EXPECT_EQ(heard.Notices(), c.afterShow);
    }
}

TEST_F(HouseAdNetworkTest, ConsentAndMetaDataAreKept) {
    HouseAdNetwork network(AdMode::Instant);
    EXPECT_FALSE(network.consent());
    network.SetMetaData("do_not_sell", "true");
    network.SetConsent(false);
    EXPECT_EQ(network.consent(), false);
    EXPECT_EQ(network.metaData("do_not_sell"), "true");
    EXPECT_FALSE(network.metaData("other"));
}

}  // namespace
