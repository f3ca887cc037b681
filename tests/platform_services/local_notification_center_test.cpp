#include "platform/services/local_notification_center.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "platform/services/notification_banner.h"
#include "support/services_fixture.h"

namespace {

using Clock = platform::services::LocalNotificationCenter::Clock;
using namespace std::chrono_literals;

class LocalNotificationCenterTest : public testing_support::ServicesFixture {
protected:
    static platform::services::LocalNotification Reminder(std::string title, Clock::time_point at) {
        platform::services::LocalNotification n;
        n.title = std::move(title);
        n.text = "Come back!";
        n.smallIcon = "icon_notification_small";
        n.largeIcon = "icon_notification_big";
        n.fireTime = at;
        n.bigTextStyle = true;
        return n;
    }
    std::unique_ptr<platform::services::LocalNotificationCenter> Open() {
        auto center = std::make_unique<platform::services::LocalNotificationCenter>(dataDir());
        center->Initialize();
        return center;
    }
    const platform::services::NotificationChannel channel{"default_channel_id", "Default Channel",
                                                          "Generic Notifications", 3};
};

TEST_F(LocalNotificationCenterTest, ScheduledNotificationsAndChannelsSurviveARestartAndCancellingClearsThem) {
    const auto later = Clock::now() + 1h;
    {
        // The block destroys this center before the next one opens, as a restart of the game
        // would.
        auto center = Open();
        center->RegisterChannel(channel);
        center->Schedule(Reminder("A", later), channel.id);
        center->Schedule(Reminder("B", later + 1h), channel.id);
    }
    auto center = Open();
    const auto scheduled = center->scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    const auto& first = scheduled[0];
    EXPECT_EQ(first.notification.title, "A");
    EXPECT_EQ(first.notification.largeIcon, "icon_notification_big");
    EXPECT_TRUE(first.notification.bigTextStyle);
    // Compared in whole seconds, so a fraction of a second lost in the file does not fail the
    // test.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(first.notification.fireTime),
              std::chrono::floor<std::chrono::seconds>(later));
    ASSERT_EQ(center->channels().size(), 1u);
    EXPECT_EQ(center->channels()[0].importance, 3);

    center->CancelAllScheduled();
    // The first center is still alive here, so the cancelling must have reached the file during
    // the call and not on destruction.
    EXPECT_TRUE(Open()->scheduled().empty());
}

TEST_F(LocalNotificationCenterTest, SchedulingOnAnUnregisteredChannelFails) {
    auto center = Open();
    EXPECT_THROW(center->Schedule(Reminder("A", Clock::now()), "nope"), std::invalid_argument);
    EXPECT_TRUE(center->scheduled().empty());
}

TEST_F(LocalNotificationCenterTest, DueNotificationsAreShownAndBannedUntilTheGameIsInFrontAgain) {
    auto center = Open();
    center->RegisterChannel(channel);
    const auto now = Clock::now();
    center->Schedule(Reminder("Soon", now + 1h), channel.id);
    center->Schedule(Reminder("Later", now + 2h), channel.id);
    // The pause is posted and takes effect in the Step below, before anything is delivered.
    backend().PostPause(true);
    Step();

    // 90 minutes lies between the two fire times of 1 and 2 hours, so Soon is due and Later stays
    // scheduled.
    center->DeliverDue(now + 90min);
    ASSERT_EQ(center->displayed().size(), 1u);
    EXPECT_EQ(center->displayed()[0].notification.title, "Soon");
    EXPECT_EQ(center->scheduled().size(), 1u);
    Step();
    auto* banner = platform::services::NotificationBanner::instance();
    ASSERT_EQ(banner->queue().size(), 1u);
    EXPECT_FALSE(banner->showing()) << "still in the background";

    backend().PostPause(false);
    Step();
    EXPECT_TRUE(banner->showing());
    // A tenth of a second beyond the show time, so that the banner has surely run out.
    StepSeconds(platform::services::NotificationBanner::kShowSeconds + 0.1f);
    EXPECT_FALSE(banner->showing());

    center->CancelAllDisplayed();
    EXPECT_TRUE(Open()->displayed().empty());
}

TEST_F(LocalNotificationCenterTest, AFireTimeAlreadyPastIsShownAtOnceByTheWorker) {
    auto center = Open();
    center->RegisterChannel(channel);
    center->Schedule(Reminder("Past", Clock::now() - 2h), channel.id);
    // Nothing calls DeliverDue here; frames are stepped until the worker has moved the
    // notification by itself.
    ASSERT_TRUE(StepUntil([&] { return center->displayed().size() == 1; }));
    EXPECT_TRUE(center->scheduled().empty());
}

TEST_F(LocalNotificationCenterTest, ADamagedFileStartsEmpty) {
    std::ofstream(dataDir() / platform::services::LocalNotificationCenter::kFileName) << "{not json";
    auto center = Open();
    EXPECT_TRUE(center->scheduled().empty());
    // Registering after the bad load shows that the center can still save: the next center reads a
    // good file.
    center->RegisterChannel(channel);
    EXPECT_EQ(Open()->channels().size(), 1u);
}

}  // namespace
