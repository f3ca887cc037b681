#pragma once
// Local notifications on a page: the desktop's stand-in (local_notification_center.h), whose
// reminders show while the game runs, kept in the data folder. A phone or a desktop wakes the game
// for a reminder after it has quit; a page closed is gone, and only a server could send a push
// message for it, which this game has none of: so the first reminder scheduled says in the log that
// reminders show only while the page is open (or on its next visit, once due). Main thread.
#include <filesystem>
#include <string>

#include "platform/services/local_notification_center.h"

namespace platform::web {

class PageNotifications final : public services::NotificationClient {
public:
    explicit PageNotifications(const std::filesystem::path& folder) : center_(folder) {}

    void Initialize() override { center_.Initialize(); }
    void RegisterChannel(const services::NotificationChannel& channel) override {
        center_.RegisterChannel(channel);
    }
    void CancelAllDisplayed() override { center_.CancelAllDisplayed(); }
    void CancelAllScheduled() override { center_.CancelAllScheduled(); }
    int Schedule(const services::LocalNotification& notification, const std::string& channelId) override;

private:
    services::LocalNotificationCenter center_;
    bool told_ = false;
};

}  // namespace platform::web
