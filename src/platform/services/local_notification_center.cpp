#include "platform/services/local_notification_center.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/core/json_text.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/services/notification_banner.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/file_aside.h"

namespace platform::services {
namespace {
using nlohmann::json;

// Drops the fraction of a second: a fire time of 10.9 s is stored, and so comes back after a
// restart, as 10 s.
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

// The furthest fire time a time point of the clock can hold, in whole seconds either side of 1970.
constexpr std::int64_t kFireTimeLimitSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(LocalNotificationCenter::Clock::duration::max()).count();
// Waits are capped: a wait of centuries would overflow the worker's clock, and is never over anyway.
constexpr std::chrono::milliseconds kLongestWait = std::chrono::hours(24 * 365 * 100);

// The integer member `name` of `j` when it lies in [low, high]; none when it is missing, not an
// integer or out of that range.
std::optional<std::int64_t> IntegerIn(const json& j, const char* name, std::int64_t low, std::int64_t high) {
    const auto member = j.find(name);
    if (member == j.end()) return std::nullopt;
    // The parser holds non-negative integers as unsigned, so one above the signed range must be
    // compared before the cast; converted first, it could turn negative.
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        if (high < 0 || value > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (!member->is_number_integer()) return std::nullopt;
    const auto value = member->get<std::int64_t>();
    if (value < low || value > high) return std::nullopt;
    return value;
}

// An entry as stored, or none for one that cannot be used (a fire time out of range, a member of
// the wrong type). Its id is checked apart, see Renumber.
std::optional<LocalNotificationCenter::Entry> EntryFromJson(const json& j) {
    const auto fireSeconds = IntegerIn(j, "fireTime", -kFireTimeLimitSeconds, kFireTimeLimitSeconds);
    const auto channel = j.find("channel");
    if (!j.is_object() || !fireSeconds || channel == j.end() || !channel->is_string()) return std::nullopt;
    LocalNotificationCenter::Entry e;
    // An id that is missing or unusable becomes 0, which IdsAreSound refuses, so the entry is kept
    // and all ids are numbered afresh.
    e.id = static_cast<int>(IntegerIn(j, "id", 1, std::numeric_limits<int>::max()).value_or(0));
    e.channelId = channel->get<std::string>();
    LocalNotification& n = e.notification;
    // value() takes the default for a missing member but throws for one of the wrong type. Caught
    // here, that costs only this entry; let through, it would make LoadLocked discard the whole
    // file.
    try {
        n.title = j.value("title", "");
        n.text = j.value("text", "");
        n.smallIcon = j.value("smallIcon", "");
        n.largeIcon = j.value("largeIcon", "");
        n.bigTextStyle = j.value("bigTextStyle", false);
        n.autoCancel = j.value("autoCancel", false);
    } catch (const json::exception&) {
        return std::nullopt;
    }
    n.fireTime = LocalNotificationCenter::Clock::time_point(std::chrono::seconds(*fireSeconds));
    return e;
}

// Reads a list of entries, dropping the unusable ones; answers how many were dropped.
std::size_t ReadEntries(const json& list, std::vector<LocalNotificationCenter::Entry>& into) {
    std::size_t dropped = 0;
    if (!list.is_array()) return list.is_null() ? 0 : 1;
    for (const json& j : list) {
        if (auto entry = EntryFromJson(j))
            into.push_back(std::move(*entry));
        else
            ++dropped;
    }
    return dropped;
}

}  // namespace

LocalNotificationCenter::LocalNotificationCenter(const std::filesystem::path& folder)
    : path_(folder / kFileName) {}

void LocalNotificationCenter::Initialize() {
    // The banner lives from here on, so that it hears when the application goes to the background.
    NotificationBanner::instance();
    std::vector<Clock::time_point> wakes;
    {
        std::lock_guard lock(mutex_);
        LoadLocked();
        for (const Entry& e : scheduled_) wakes.push_back(e.notification.fireTime);
    }
    // Entries whose time passed while the game was not running get a delay of 0, so the worker
    // takes them up right away.
    for (auto t : wakes) WakeAt(t);
}

LocalNotificationCenter::~LocalNotificationCenter() {
    Flush();
}

void LocalNotificationCenter::LoadLocked() {
    if (loaded_) return;
    loaded_ = true;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        // No file holds the same as an empty one: nothing needs writing until something is kept.
        writtenText_ = TextLocked();
        return;
    }
    std::size_t dropped = 0;
    try {
        std::stringstream text;
        text << in.rdbuf();
        const JsonRead read = ReadJsonText(text.str());
        if (!read.ok()) throw std::runtime_error(read.error);
        const json& root = read.value;
        for (const json& c : root.value("channels", json::array()))
            channels_.push_back({c.at("id").get<std::string>(), c.value("name", ""),
                                 c.value("description", ""), c.value("importance", 0)});
        dropped += ReadEntries(root.value("scheduled", json::array()), scheduled_);
        dropped += ReadEntries(root.value("displayed", json::array()), displayed_);
        nextId_ = static_cast<int>(IntegerIn(root, "nextId", 1, std::numeric_limits<int>::max()).value_or(0));
    } catch (const std::exception& e) {
        in.close();
        channels_.clear();
        scheduled_.clear();
        displayed_.clear();
        nextId_ = 1;
        // Kept aside rather than replaced by the next write, and never read again at a start.
        const auto aside = MoveFileAside(path_);
        LogWarning("notifications: {} is unreadable ({}); {}, starting empty", path_.string(), e.what(),
                   aside ? "moved it to " + aside->string() : std::string("it will be replaced"));
        return;
    }
    if (dropped > 0)
        LogWarning("notifications: dropped {} unusable notification(s) from {}", dropped, path_.string());
    if (!IdsAreSound()) {
        LogWarning("notifications: the ids in {} were out of order or range; numbered them afresh",
                   path_.string());
        Renumber();
    }
    // What was read whole needs no writing back; what had to be mended is written at the next change.
    if (dropped == 0 && IdsAreSound()) writtenText_ = TextLocked();
}

// With nextId_ at 5, the ids 2 and 4 pass, while 0, 5 or a second 2 fail. One set serves both
// lists, so a scheduled and a displayed entry cannot share an id either.
bool LocalNotificationCenter::IdsAreSound() const {
    if (nextId_ < 1) return false;
    std::set<int> ids;
    for (const auto* list : {&scheduled_, &displayed_}) {
        for (const Entry& e : *list) {
            if (e.id < 1 || e.id >= nextId_ || !ids.insert(e.id).second) return false;
        }
    }
    return true;
}

// Scheduled ids 4 and 9 with a displayed 7 become 1, 2 and 3, and nextId_ ends at 4. Ids that
// Schedule returned earlier may therefore belong to other entries afterwards.
void LocalNotificationCenter::Renumber() {
    nextId_ = 1;
    for (auto* list : {&scheduled_, &displayed_}) {
        for (Entry& e : *list) e.id = nextId_++;
    }
}

std::string LocalNotificationCenter::TextLocked() const {
    json root{{"nextId", nextId_},
              {"channels", json::array()},
              {"scheduled", json::array()},
              {"displayed", json::array()}};
    for (const auto& c : channels_)
        root["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const auto& e : scheduled_) root["scheduled"].push_back(EntryToJson(e));
    for (const auto& e : displayed_) root["displayed"].push_back(EntryToJson(e));
    return root.dump(2) + '\n';
}

void LocalNotificationCenter::ChangedLocked() {
    if (flushPosted_) return;
    flushPosted_ = true;
    worker_.Post([this] { Flush(); });
}

void LocalNotificationCenter::Flush() {
    // Writers go one at a time, each with the latest text, so an older text never lands last.
    std::lock_guard writing(writeMutex_);
    std::string text;
    {
        std::lock_guard lock(mutex_);
        flushPosted_ = false;
        if (!loaded_) return;
        text = TextLocked();
        if (text == writtenText_) return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    const std::error_code error = WriteFileAtomically(path_, text);
    // Said once until writing works again.
    if (error && !writeFailureWarned_) {
        LogWarning("notifications: could not write {} ({}); it keeps what it held", path_.string(),
                   error.message());
    } else if (!error && writeFailureWarned_) {
        LogInfo("notifications: {} is written again", path_.string());
    }
    writeFailureWarned_ = static_cast<bool>(error);
    if (error) return;
    std::lock_guard lock(mutex_);
    writtenText_ = std::move(text);
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    LoadLocked();
    std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
    ChangedLocked();
}

void LocalNotificationCenter::CancelAllDisplayed() {
    {
        std::lock_guard lock(mutex_);
        LoadLocked();
        displayed_.clear();
        ChangedLocked();
    }
    // Also what is on its way to the banner.
    ++*withdrawals_;
    NotificationBanner::WithdrawAll();
}

void LocalNotificationCenter::CancelAllScheduled() {
    std::lock_guard lock(mutex_);
    LoadLocked();
    scheduled_.clear();
    ChangedLocked();
}

int LocalNotificationCenter::Schedule(const LocalNotification& notification, const std::string& channelId) {
    int id = 0;
    {
        std::lock_guard lock(mutex_);
        LoadLocked();
        const bool known =
            std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; });
        if (!known) throw std::invalid_argument("notification channel not registered: " + channelId);
        // Far fewer notifications than ids exist, so numbering afresh always leaves room.
        if (nextId_ == std::numeric_limits<int>::max()) Renumber();
        id = nextId_++;
        scheduled_.push_back({id, channelId, notification});
        ChangedLocked();
    }
    WakeAt(notification.fireTime);
    return id;
}

// The wake carries no id: it handles whatever is due when it runs, so two wakes for one entry do
// not deliver it twice.
void LocalNotificationCenter::WakeAt(Clock::time_point fireTime) {
    const auto now = Clock::now();
    // Subtracted only when later than now, where the difference cannot overflow.
    const auto delay =
        fireTime <= now
            ? std::chrono::milliseconds{0}
            : std::min(std::chrono::duration_cast<std::chrono::milliseconds>(fireTime - now), kLongestWait);
    worker_.Post([this] { DeliverDue(Clock::now()); }, delay);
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
        ChangedLocked();
    }
    const std::uint64_t withdrawals = *withdrawals_;
    for (const Entry& e : due) {
        LogInfo("notification [{}] {}: {}", e.channelId, e.notification.title, e.notification.text);
        MainThread::Post(
            [title = e.notification.title, text = e.notification.text, withdrawals, counter = withdrawals_] {
                if (*counter == withdrawals) NotificationBanner::Enqueue(title, text);
            });
    }
}

std::vector<NotificationChannel> LocalNotificationCenter::channels() const {
    std::lock_guard lock(mutex_);
    return channels_;
}

// A copy, since the worker may move entries out of the list as soon as the lock is released.
std::vector<LocalNotificationCenter::Entry> LocalNotificationCenter::scheduled() const {
    std::lock_guard lock(mutex_);
    return scheduled_;
}

std::vector<LocalNotificationCenter::Entry> LocalNotificationCenter::displayed() const {
    std::lock_guard lock(mutex_);
    return displayed_;
}

}  // namespace platform::services
