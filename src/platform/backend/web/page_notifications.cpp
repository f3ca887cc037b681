#include "platform/backend/web/page_notifications.h"

#include "platform/core/log.h"

namespace platform::web {

int PageNotifications::Schedule(const services::LocalNotification& notification,
                                const std::string& channelId) {
    const int id = center_.Schedule(notification, channelId);
    if (!told_) {
        told_ = true;
        LogInfo(
            "notifications: reminders (\"{}\" first) show only while this page is open, or when it is next "
            "opened once they are due: a closed page cannot be woken without a server to send it a push "
            "message",
            notification.title);
    }
    return id;
}

}  // namespace platform::web
