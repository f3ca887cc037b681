#include "platform/services/local_notification_center.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/services/notification_banner.h"
#include "platform/services/service_clock.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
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
    std::string FileText() const {
        std::ifstream in(dataDir() / platform::services::LocalNotificationCenter::kFileName);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    const platform::services::NotificationChannel channel{"default_channel_id", "Default Channel",
                                                          "Generic Notifications", 3};
};

TEST_F(LocalNotificationCenterTest, ScheduledNotificationsAndChannelsSurviveARestartAndCancellingClearsThem) {
    const auto later = Clock::now() + 1h;
    {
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
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(first.notification.fireTime),
              std::chrono::floor<std::chrono::seconds>(later));
    ASSERT_EQ(center->channels().size(), 1u);
    EXPECT_EQ(center->channels()[0].importance, 3);

    center->CancelAllScheduled();
    center->Flush();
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
    backend().PostPause(true);
    Step();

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
    StepSeconds(platform::services::NotificationBanner::kShowSeconds + 0.1f);
    EXPECT_FALSE(banner->showing());

    center->CancelAllDisplayed();
    center->Flush();
    EXPECT_TRUE(Open()->displayed().empty());
}

TEST_F(LocalNotificationCenterTest, AFireTimeAlreadyPastIsShownAtOnceByTheWorker) {
    auto center = Open();
    center->RegisterChannel(channel);
    center->Schedule(Reminder("Past", Clock::now() - 2h), channel.id);
    ASSERT_TRUE(StepUntil([&] { return center->displayed().size() == 1; }));
    EXPECT_TRUE(center->scheduled().empty());
}

// A file that cannot be read is kept aside and never read again, so the next start is clean.
TEST_F(LocalNotificationCenterTest, AnUnreadableFileIsMovedAsideAndTheCenterStartsEmpty) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", "{not json"},
        {"nested deep in a list", "{\"nextId\":1,\"channels\":[],\"scheduled\":" + deep + "}"},
        {"of another shape", "{\"channels\":[{\"name\":\"no id\"}]}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dataDir());
        std::filesystem::create_directories(dataDir());
        std::ofstream(dataDir() / platform::services::LocalNotificationCenter::kFileName) << c.text;
        {
            testing_support::LogCapture log;
            auto center = Open();
            EXPECT_TRUE(center->scheduled().empty());
            EXPECT_EQ(log.AtLeast(spdlog::level::warn).size(), 1u);
            center->RegisterChannel(channel);
        }
        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                aside.push_back(entry.path().string());
        ASSERT_EQ(aside.size(), 1u);
        std::ifstream kept(aside[0]);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()),
                  c.text);

        testing_support::LogCapture log;
        EXPECT_EQ(Open()->channels().size(), 1u);
        EXPECT_TRUE(log.AtLeast(spdlog::level::warn).empty());
    }
}

// Counts the times the file is replaced: each write renames a new file over it.
class FileReplacements {
public:
    explicit FileReplacements(const std::filesystem::path& folder)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~FileReplacements() { close(fd_); }
    int Count() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 &&
                    std::string_view(event->name) == platform::services::LocalNotificationCenter::kFileName)
                    ++count_;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count_;
    }

private:
    int fd_;
    int count_ = 0;
};

// A start, and a burst of pause and focus notices in one frame, each clear and schedule again: the
// file is written once for the lot, and not at all for changes that leave it as it was.
TEST_F(LocalNotificationCenterTest, TheFileIsWrittenOnceAFrameAndOnlyWhenItsTextChanged) {
    platform::services::ServiceClock::FollowFrames(true);
    FileReplacements replacements(dataDir());
    auto center = std::make_unique<platform::services::LocalNotificationCenter>(dataDir());
    center->CancelAllDisplayed();
    center->CancelAllScheduled();
    center->Initialize();
    center->RegisterChannel(channel);
    Step();
    EXPECT_EQ(replacements.Count(), 1);
    EXPECT_EQ(Open()->channels().size(), 1u);

    const auto later = Clock::now() + 1h;
    for (int notice = 0; notice < 2000; ++notice) {
        center->CancelAllDisplayed();
        center->CancelAllScheduled();
        if (notice % 2 == 1)
            for (const char* title : {"A", "B", "C"}) center->Schedule(Reminder(title, later), channel.id);
    }
    Step(2);
    EXPECT_EQ(replacements.Count(), 2) << "one write for the burst";

    center->CancelAllDisplayed();
    center->RegisterChannel(channel);
    Step();
    EXPECT_EQ(replacements.Count(), 2) << "nothing changed";
    center->Schedule(Reminder("D", later), channel.id);
    center.reset();
    EXPECT_EQ(replacements.Count(), 3) << "what is left is written at the end";
    EXPECT_EQ(Open()->scheduled().size(), 4u);
}

TEST_F(LocalNotificationCenterTest, AWriteThatFailsKeepsTheFileAsItWas) {
    auto center = Open();
    center->RegisterChannel(channel);
    center->Schedule(Reminder("Kept", Clock::now() + 1h), channel.id);
    center->Flush();
    const std::string before = FileText();
    {
        const testing_support::FileSizeLimit full(0);
        testing_support::LogCapture log;
        center->Schedule(Reminder("Not written", Clock::now() + 2h), channel.id);
        center->Flush();
        center->CancelAllDisplayed();
        center->Flush();
        EXPECT_EQ(log.AtLeast(spdlog::level::warn).size(), 1u);
    }
    EXPECT_EQ(FileText(), before);
    ASSERT_EQ(Open()->scheduled().size(), 1u);
}

// A file edited by hand or damaged: what does not fit the clock or the ids is dropped or renumbered.
TEST_F(LocalNotificationCenterTest, OutOfRangeValuesAreDroppedOrNumberedAfresh) {
    const auto soon =
        std::chrono::duration_cast<std::chrono::seconds>((Clock::now() + 1h).time_since_epoch()).count();
    const auto entry = [&](long long id, const std::string& fireTime, const char* title) {
        return "{\"id\":" + std::to_string(id) + ",\"channel\":\"default_channel_id\",\"title\":\"" + title +
               "\",\"fireTime\":" + fireTime + "}";
    };
    std::ofstream(dataDir() / platform::services::LocalNotificationCenter::kFileName)
        << "{\"nextId\":2147483647,\"channels\":[{\"id\":\"default_channel_id\"}],\"scheduled\":["
        << entry(2147483646, std::to_string(soon), "Kept") << "," << entry(7, "9223372036854775808", "2^63")
        << "," << entry(8, "-9223372036854775808", "-2^63") << "," << entry(9, "1e300", "huge") << ","
        << entry(10, "\"soon\"", "text") << "," << entry(1099511627776, std::to_string(soon), "Wide id")
        << "],\"displayed\":[" << entry(2147483646, std::to_string(soon - 7200), "Shown") << "]}";
    testing_support::LogCapture log;
    auto center = Open();
    EXPECT_FALSE(log.AtLeast(spdlog::level::warn).empty());

    ASSERT_EQ(center->scheduled().size(), 2u);
    EXPECT_EQ(center->scheduled()[0].notification.title, "Kept");
    EXPECT_EQ(center->scheduled()[1].notification.title, "Wide id");
    ASSERT_EQ(center->displayed().size(), 1u);
    std::set<int> ids;
    for (const auto& list : {center->scheduled(), center->displayed()})
        for (const auto& e : list) ids.insert(e.id);
    ids.insert(center->Schedule(Reminder("New", Clock::now() + 3h), channel.id));
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_GT(*ids.begin(), 0);
}

TEST_F(LocalNotificationCenterTest, CancellingWhatIsDisplayedTakesItOffTheBanner) {
    auto center = Open();
    center->RegisterChannel(channel);
    const auto now = Clock::now();
    center->Schedule(Reminder("Shown", now + 1h), channel.id);
    center->Schedule(Reminder("On its way", now + 2h), channel.id);
    backend().PostPause(true);
    Step();
    center->DeliverDue(now + 90min);
    Step();
    auto* banner = platform::services::NotificationBanner::instance();
    ASSERT_EQ(banner->queue().size(), 1u);

    center->CancelAllDisplayed();
    EXPECT_TRUE(banner->queue().empty());
    // Delivered, but withdrawn before the banner heard of it.
    center->DeliverDue(now + 150min);
    center->CancelAllDisplayed();
    backend().PostPause(false);
    Step();
    EXPECT_TRUE(banner->queue().empty());
    EXPECT_FALSE(banner->showing());
}

}  // namespace
