/*
 * Checks what the notification manager asks of the notification service when it is created, when
 * the program leaves, returns or quits, and when scheduling fails, as well as the fire time it
 * computes. The scene tests build one manager from a list of reminders, cause an event and read
 * the log of the fake service. Events posted to the backend take effect in the next stepped frame,
 * while a quit is sent directly. Reading the log empties it, so a check sees only the calls made
 * since the last reading.
 */
#include "services/local_notification_manager.h"

#include <gtest/gtest.h>

#include <ctime>

#include "service_scene.h"

namespace services_test {
namespace {

using game::services::LocalNotificationManager;
using game::services::NotificationData;
using Clock = std::chrono::system_clock;

class LocalNotificationManagerTest : public ServiceScene {
protected:
    LocalNotificationManager* Make(std::vector<NotificationData> reminders) {
        platform::BuildScope build;
        return platform::GameObject::Create("Notifications")->AddComponent<LocalNotificationManager>(std::move(reminders));
    }
    static std::vector<NotificationData> TwoReminders() {
        return {{1, 0, NotificationData::kFromLeaving, 3600, "Hungry?", "Monsters are waiting"},
                {2, 0, 0, 7200, "Good morning", "Come and eat"}};
    }
    // Moves the log out and leaves an empty one, so a bare call with its result dropped forgets
    // the calls made so far. The list of scheduled notifications is not touched.
    std::vector<std::string> Calls() { return std::exchange(notifications->calls, {}); }
};

TEST_F(LocalNotificationManagerTest, CreationWithdrawsWhatAnEarlierRunLeftThenRegistersTheChannel) {
    Make(TwoReminders());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"cancel displayed", "cancel scheduled", "init",
                                                 "channel default_channel_id"}));
    const auto& channel = notifications->channelsRegistered.at(0);
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic Notifications");
    EXPECT_EQ(channel.importance, 3);
}

TEST_F(LocalNotificationManagerTest, LeavingSchedulesEachReminderOnceAndComingBackWithdrawsThem) {
    Make(TwoReminders());
    Calls();
    backend().PostPause(true);
    // Both events are posted before the one frame below, so the count of two shows that the second
    // event adds no further copies.
    backend().PostFocus(false);
    Step();
    EXPECT_EQ(notifications->scheduled.size(), 2u) << "pause then focus loss: one copy each";
    const auto& [channel, first] = notifications->scheduled[0];
    EXPECT_EQ(channel, "default_channel_id");
    EXPECT_EQ(first.title, "Hungry?");
    EXPECT_EQ(first.text, "Monsters are waiting");
    EXPECT_EQ(first.smallIcon, "icon_notification_small");
    EXPECT_EQ(first.largeIcon, "icon_notification_big");
    EXPECT_TRUE(first.bigTextStyle);
    EXPECT_FALSE(first.autoCancel);

    Calls();
    backend().PostPause(false);
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"cancel displayed", "cancel scheduled"}));
    EXPECT_TRUE(notifications->scheduled.empty());
}

TEST_F(LocalNotificationManagerTest, AnEmptyListSchedulesNothingButLeavingStillCancels) {
    Make({});
    Calls();
    // No frame is stepped here: the cancelling has to be done by the time this call returns.
    platform::World::SendApplicationQuit();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"cancel displayed", "cancel scheduled"}));
}

TEST_F(LocalNotificationManagerTest, AFailedSchedulingStopsTheLoopAndKeepsTheEarlierOnes) {
    auto* manager = Make({TwoReminders()[0], TwoReminders()[1], TwoReminders()[0]});
    // The number counts from zero: call 0 stores the first reminder, call 1 throws, and the third
    // reminder is not reached, which leaves one entry.
    notifications->failOnSchedule = 1;
    EXPECT_THROW(manager->ScheduleDefaultNotification(), std::runtime_error);
    EXPECT_EQ(notifications->scheduled.size(), 1u);
}

TEST(NotificationFireTimeTest, CountsFromLeavingOrFromSevenInTheMorning) {
    std::tm leaving{};
    leaving.tm_year = 2024 - 1900;
    leaving.tm_mon = 5;
    leaving.tm_mday = 12;
    leaving.tm_hour = 10;
    // A negative value makes mktime work out whether summer time applies; the zero left by the
    // initialiser would claim standard time and could shift the hour.
    leaving.tm_isdst = -1;
    const auto now = Clock::from_time_t(std::mktime(&leaving));

    const NotificationData fromLeaving{1, 0, NotificationData::kFromLeaving, 3600, "t", "c"};
    EXPECT_EQ(LocalNotificationManager::FireTime(fromLeaving, now), now + std::chrono::hours(1));

    // This reminder counts from 07:00 of the current day: 07:00 plus 3600 s is 08:00 on the 12th.
    // The day is not moved on to the 13th, although that time lies two hours before now.
    const NotificationData morning{2, 0, 5, 3600, "t", "c"};
    const std::time_t fire = Clock::to_time_t(LocalNotificationManager::FireTime(morning, now));
    std::tm local{};
    localtime_r(&fire, &local);
    EXPECT_EQ(local.tm_mday, 12);
    EXPECT_EQ(local.tm_hour, 8) << "07:00 + 1 h, already past at 10:00";
    EXPECT_EQ(local.tm_min, 0);
}

}  // namespace
}  // namespace services_test
