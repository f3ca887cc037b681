#include "services/local_notification_manager.h"

#include <ctime>

#include "platform/core/assert.h"
#include "platform/services/services.h"

namespace game::services {

void LocalNotificationManager::OnCreate() {
    ClearScheduledNotification();
    Load();
}

void LocalNotificationManager::Load() {
    LE_ASSERT_MAIN_THREAD();
    _initialized = true;
    platform::services::Services::Notifications().Initialize();
    RegisterAndroidChannel();
}

void LocalNotificationManager::RegisterAndroidChannel() {
    LE_ASSERT_MAIN_THREAD();
    platform::services::Services::Notifications().RegisterChannel(
        {_ANDROID_DEFAULT_CHANNEL_ID, kChannelName, kChannelDescription, kChannelImportance});
}

void LocalNotificationManager::ClearScheduledNotification() {
    LE_ASSERT_MAIN_THREAD();
    platform::services::NotificationClient& client = platform::services::Services::Notifications();
    client.CancelAllDisplayed();
    client.CancelAllScheduled();
}

// For a player leaving at 21:00 with a Countdown of 86400, kFromLeaving gives 21:00 tomorrow and
// any other SpecificTime gives 07:00 tomorrow. With 3600 the latter gives 08:00 today, which has
// already passed. Countdown is elapsed seconds, so a daylight saving change within it shifts the
// local hour.
LocalNotificationManager::Clock::time_point LocalNotificationManager::FireTime(const NotificationData& data,
                                                                              Clock::time_point now) {
    const std::chrono::seconds countdown(data.Countdown);
    if (data.SpecificTime == NotificationData::kFromLeaving) return now + countdown;
    const std::time_t nowSeconds = Clock::to_time_t(now);
    std::tm local{};
    // Supplies today's local date, which is kept; only the time of day is overwritten below.
    localtime_r(&nowSeconds, &local);
    local.tm_hour = kMorningHour;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;  // whatever daylight saving says for that morning
    return Clock::from_time_t(std::mktime(&local)) + countdown;
}

void LocalNotificationManager::ScheduleDefaultNotification() {
    LE_ASSERT_MAIN_THREAD();
    if (notificationDatas.empty()) return;
    platform::services::NotificationClient& client = platform::services::Services::Notifications();
    const auto now = Clock::now();
    for (const NotificationData& data : notificationDatas) {
        platform::services::LocalNotification notification;
        notification.title = data.TitleKey;
        notification.text = data.ContentKey;
        notification.smallIcon = _ANDROID_ICON_SMALL;
        notification.largeIcon = _ANDROID_ICON_LARGE;
        notification.fireTime = FireTime(data, now);
        notification.bigTextStyle = true;
        notification.autoCancel = false;
        client.Schedule(notification, _ANDROID_DEFAULT_CHANNEL_ID);
    }
}

void LocalNotificationManager::Leave() {
    ClearScheduledNotification();
    ScheduleDefaultNotification();
}

void LocalNotificationManager::OnApplicationFocus(bool focused) {
    if (!_initialized) return;
    if (focused)
        ClearScheduledNotification();
    else
        Leave();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (!_initialized) return;
    if (paused)
        Leave();
    else
        ClearScheduledNotification();
}

void LocalNotificationManager::OnApplicationQuit() {
    if (_initialized) Leave();
}

}  // namespace game::services
