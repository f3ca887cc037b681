#pragma once
// Local notifications stood in on the desktop. Channels, scheduled and displayed notifications
// are kept in kFileName in the given folder (JSON, replaced whole so that a write which fails keeps
// the old file), so what is scheduled survives a restart. The changes of a moment (a start, a
// burst of pause and focus notices) are written together by the worker thread, and only when the
// text differs from what the file holds; destroying the center writes what is left. The worker thread wakes
// at each fire time and shows what is due: a log line, the notification moved to the displayed list, and a
// NotificationBanner in the game that appears once the application is in front again (the desktop has no tray
// of its own). A fire time already past is shown at once, as a phone's alarm service does. Cancelling what is
// displayed also takes it off the banner. A file written by hand or damaged is read as far as it
// can be: notifications with a fire time out of the clock's range are dropped and ids out of range
// are numbered afresh, both with a warning. A file that cannot be read at all (not JSON, nested
// deeper than JSON is read, of another shape) is moved aside with a warning and the center starts
// empty.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/notification_client.h"
#include "platform/services/service_worker.h"

namespace platform::services {

class LocalNotificationCenter : public NotificationClient {
public:
    static constexpr const char* kFileName = "notifications.json";
    using Clock = std::chrono::system_clock;

    struct Entry {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    explicit LocalNotificationCenter(const std::filesystem::path& folder);
    ~LocalNotificationCenter() override;

    void Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;

    // Shows every scheduled notification due at `now` (the worker calls it at each fire time).
    void DeliverDue(Clock::time_point now);
    // Writes the file now when its text changed (the worker does it soon after each change).
    void Flush();

    std::vector<NotificationChannel> channels() const;
    std::vector<Entry> scheduled() const;
    std::vector<Entry> displayed() const;
    const std::filesystem::path& path() const { return path_; }

private:
    void LoadLocked();
    std::string TextLocked() const;
    // Has the worker write the file soon, once for any number of changes till then.
    void ChangedLocked();
    // Ids from 1, unique, below nextId_.
    bool IdsAreSound() const;
    // Numbers every entry afresh from 1, scheduled ones first.
    void Renumber();
    void WakeAt(Clock::time_point fireTime);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::mutex writeMutex_;  // taken before mutex_
    bool loaded_ = false;
    bool flushPosted_ = false;
    std::optional<std::string> writtenText_;  // what the file holds, when known
    bool writeFailureWarned_ = false;         // under writeMutex_
    int nextId_ = 1;
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> scheduled_;
    std::vector<Entry> displayed_;
    // Counts the cancellations of what is displayed; a banner notice posted before one is dropped.
    std::shared_ptr<std::atomic<std::uint64_t>> withdrawals_ =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    ServiceWorker worker_;  // last: joined before the rest goes
};

}  // namespace platform::services
