#include "platform/services/local_notification_center.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/services/notification_banner.h"

namespace platform::services {
namespace {
using nlohmann::json;

std::int64_t ToSeconds(LocalNotificationCenter::Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

json EntryToJson(const LocalNotificationCenter::Entry& e) {
    const LocalNotification& n = e.notification;
    return {{"id", e.id},
            {"channel", e.channelId},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", ToSeconds(n.fireTime)},
            {"bigTextStyle", n.bigTextStyle},
            {"autoCancel", n.autoCancel}};
}

LocalNotificationCenter::Entry EntryFromJson(const json& j) {
    LocalNotificationCenter::Entry e;
    e.id = j.at("id").get<int>();
    e.channelId = j.at("channel").get<std::string>();
    LocalNotification& n = e.notification;
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    n.fireTime = LocalNotificationCenter::Clock::time_point(std::chrono::seconds(j.at("fireTime").get<std::int64_t>()));
    n.bigTextStyle = j.value("bigTextStyle", false);
    n.autoCancel = j.value("autoCancel", false);
    return e;
}
}  // namespace

LocalNotificationCenter::LocalNotificationCenter(const std::filesystem::path& folder) : path_(folder / kFileName) {}

void LocalNotificationCenter::Initialize() {
    // The banner lives from here on, so that it hears when the application goes to the background.
    NotificationBanner::instance();
    std::vector<Clock::time_point> wakes;
    {
        std::lock_guard lock(mutex_);
        LoadLocked();
        for (const Entry& e : scheduled_) wakes.push_back(e.notification.fireTime);
    }
    for (auto t : wakes) WakeAt(t);
}

void LocalNotificationCenter::LoadLocked() {
    if (loaded_) return;
    loaded_ = true;
    std::ifstream in(path_);
    if (!in) return;
    try {
        std::stringstream text;
        text << in.rdbuf();
        const json root = json::parse(text.str());
        for (const json& c : root.value("channels", json::array()))
            channels_.push_back({c.at("id").get<std::string>(), c.value("name", ""), c.value("description", ""),
                                 c.value("importance", 0)});
        for (const json& e : root.value("scheduled", json::array())) scheduled_.push_back(EntryFromJson(e));
        for (const json& e : root.value("displayed", json::array())) displayed_.push_back(EntryFromJson(e));
        nextId_ = root.value("nextId", 1);
    } catch (const std::exception& e) {
        LogWarning("notifications: {} unreadable, starting empty: {}", path_.string(), e.what());
        channels_.clear();
        scheduled_.clear();
        displayed_.clear();
    }
}

void LocalNotificationCenter::SaveLocked() const {
    json root{{"nextId", nextId_}, {"channels", json::array()}, {"scheduled", json::array()}, {"displayed", json::array()}};
    for (const auto& c : channels_)
        root["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const auto& e : scheduled_) root["scheduled"].push_back(EntryToJson(e));
    for (const auto& e : displayed_) root["displayed"].push_back(EntryToJson(e));
    // Write aside and rename, so that a crash mid-write never leaves a half file.
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    const auto temporary = std::filesystem::path(path_).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << root.dump(2) << '\n';
        if (!out) {
            LogWarning("notifications: could not write {}", temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, path_, error);
    if (error) LogWarning("notifications: could not replace {}: {}", path_.string(), error.message());
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    LoadLocked();
    std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
    SaveLocked();
}

void LocalNotificationCenter::CancelAllDisplayed() {
    std::lock_guard lock(mutex_);
    LoadLocked();
    displayed_.clear();
    SaveLocked();
}

void LocalNotificationCenter::CancelAllScheduled() {
    std::lock_guard lock(mutex_);
    LoadLocked();
    scheduled_.clear();
    SaveLocked();
}

int LocalNotificationCenter::Schedule(const LocalNotification& notification, const std::string& channelId) {
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        LoadLocked();
        const bool known = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; });
        if (!known) throw std::invalid_argument("notification channel not registered: " + channelId);
        id = nextId_++;
        scheduled_.push_back({id, channelId, notification});
        SaveLocked();
    }
    WakeAt(notification.fireTime);
    return id;
}

void LocalNotificationCenter::WakeAt(Clock::time_point fireTime) {
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(fireTime - Clock::now());
    worker_.Post([this] { DeliverDue(Clock::now()); }, std::max(delay, std::chrono::milliseconds{0}));
}

void LocalNotificationCenter::DeliverDue(Clock::time_point now) {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        LoadLocked();
        auto it = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                        [&](const Entry& e) { return e.notification.fireTime > now; });
        due.assign(it, scheduled_.end());
        scheduled_.erase(it, scheduled_.end());
        if (due.empty()) return;
        displayed_.insert(displayed_.end(), due.begin(), due.end());
        SaveLocked();
    }
    for (const Entry& e : due) {
        LogInfo("notification [{}] {}: {}", e.channelId, e.notification.title, e.notification.text);
        MainThread::Post([title = e.notification.title, text = e.notification.text] {
            NotificationBanner::Enqueue(title, text);
        });
    }
}

std::vector<NotificationChannel> LocalNotificationCenter::channels() const {
    std::lock_guard lock(mutex_);
    return channels_;
}

std::vector<LocalNotificationCenter::Entry> LocalNotificationCenter::scheduled() const {
    std::lock_guard lock(mutex_);
    return scheduled_;
}

std::vector<LocalNotificationCenter::Entry> LocalNotificationCenter::displayed() const {
    std::lock_guard lock(mutex_);
    return displayed_;
}

}  // namespace platform::services
