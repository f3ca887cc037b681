#pragma once
// The local-notification client: channels, notifications scheduled for a fire time on a
// channel, and cancelling of what is scheduled or displayed. Main thread.
#include <chrono>
#include <string>

namespace platform::services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;  // resource names
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    bool bigTextStyle = false;
    bool autoCancel = false;  // dismissed when tapped
};

class NotificationClient {
public:
    virtual ~NotificationClient() = default;
    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
    // Returns the notification's id. Throws std::invalid_argument for a channel never registered.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace platform::services
