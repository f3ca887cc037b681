#pragma once
// LocalNotificationManager: keeps the authored reminders scheduled while the game is in the
// background and withdraws them (and every displayed notification) as soon as it is in front
// again. Every scheduling is preceded by a full cancel, so leaving several times in a row (focus
// loss, pause, quit) leaves one copy of each reminder. Main thread.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace game::services {

// One authored reminder.
struct NotificationData {
    static constexpr std::int32_t kFromLeaving = -1;

    std::int32_t Id = 0;
    std::int32_t Type = 0;
    // kFromLeaving: count from the moment of leaving; anything else: from 07:00 local time today.
    std::int32_t SpecificTime = kFromLeaving;
    std::int32_t Countdown = 0;  // seconds
    std::string TitleKey;        // shown unchanged
    std::string ContentKey;
};

class LocalNotificationManager : public platform::Component {
public:
    static constexpr const char* _ANDROID_DEFAULT_CHANNEL_ID = "default_channel_id";
    static constexpr const char* _ANDROID_ICON_SMALL = "icon_notification_small";
    static constexpr const char* _ANDROID_ICON_LARGE = "icon_notification_big";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr const char* kChannelDescription = "Generic Notifications";
    static constexpr int kChannelImportance = 3;  // the client's default importance
    static constexpr int kMorningHour = 7;

    using Clock = std::chrono::system_clock;

    explicit LocalNotificationManager(std::vector<NotificationData> notificationDatas = {})
        : notificationDatas(std::move(notificationDatas)) {}

    void Load();
    void RegisterAndroidChannel();
    void Register() { RegisterAndroidChannel(); }
    bool CanShowRegister() const { return true; }
    void ClearScheduledNotification();
    void ScheduleDefaultNotification();
    void GenerateNotifications() { ScheduleDefaultNotification(); }

    // When a reminder left at `now` fires: now + Countdown, or today's 07:00:00 local time +
    // Countdown (possibly already past) when SpecificTime is not kFromLeaving.
    static Clock::time_point FireTime(const NotificationData& data, Clock::time_point now);

    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Leave();

    bool _initialized = false;
    std::vector<NotificationData> notificationDatas;
};

}  // namespace game::services
