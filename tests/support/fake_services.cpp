#include "support/fake_services.h"

#include <filesystem>
#include <stdexcept>

#include "platform/input/application_pause.h"

namespace testing_support {

using platform::services::ImpressionData;
using platform::services::RewardedVideoHandlers;

void FakeAds::SetHandlers(RewardedVideoHandlers handlers) {
    std::lock_guard lock(mutex_);
    handlers_ = std::move(handlers);
}

void FakeAds::Init(const std::string& key, platform::services::AdUnit /*unit*/) {
    appKey = key;
    ++initCalls;
    // In mode Never the video does not become available here, so a later show ends in the failure
    // notice.
    if (mode != Mode::Never) ReportAvailable();
}

void FakeAds::Send(std::function<void(const RewardedVideoHandlers&)> notice) {
    auto deliver = [this, notice = std::move(notice)] {
        RewardedVideoHandlers handlers;
        {
            // The handlers are looked up on delivery, so a notice already posted goes to those set
            // last. They are copied and called after unlocking, so a handler may itself call
            // SetHandlers without waiting on this lock.
            std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        notice(handlers);
    };
    if (fromWorker)
        worker_.Post(std::move(deliver));
    else
        deliver();
}

void FakeAds::ReportAvailable() {
    // Set before the notice goes out, so that a handler which shows a video at once finds it
    // available.
    available_ = true;
    Send([](const RewardedVideoHandlers& h) {
        if (h.onAvailable) h.onAvailable();
    });
}

void FakeAds::ReportRewarded() {
    Send([](const RewardedVideoHandlers& h) {
        if (h.onRewarded) h.onRewarded();
    });
}

void FakeAds::ReportClosed() {
    Send([](const RewardedVideoHandlers& h) {
        if (h.onClosed) h.onClosed();
    });
}

void FakeAds::ReportImpression(std::shared_ptr<const ImpressionData> record) {
    // The notice shares ownership of the record, which keeps it alive until a worker has delivered
    // it.
    Send([record](const RewardedVideoHandlers& h) {
        if (h.onImpression) h.onImpression(record);
    });
}

std::shared_ptr<ImpressionData> FakeAds::Impression(double revenue) {
    auto record = std::make_shared<ImpressionData>();
    record->adUnit = "rewarded_video";
    record->adNetwork = "fake_network";
    record->instanceName = "fake_instance";
    record->placement = "fake_placement";
    record->revenue = revenue;
    return record;
}

// A show that succeeds sends opened, impression, rewarded if watched through, and closed, in that
// order. It leaves available_ set, so the next request needs no new Init. A show that fails sends
// only the failure notice.
void FakeAds::ShowRewardedVideo() {
    ++showCalls;
    if (!available_) {
        Send([](const RewardedVideoHandlers& h) {
            if (h.onShowFailed) h.onShowFailed();
        });
        return;
    }
    Send([](const RewardedVideoHandlers& h) {
        if (h.onOpened) h.onOpened();
    });
    ReportImpression(Impression(impressionRevenue));
    if (mode == Mode::WatchThrough) ReportRewarded();
    ReportClosed();
}

void FakeAnalytics::CheckAndFixDependenciesAsync(
    std::function<void(platform::services::DependencyStatus)> done) {
    ++checks;
    if (holdCheck) {
        std::lock_guard lock(mutex_);
        // Only one completion can be held; a further check would replace it.
        pending_ = std::move(done);
        return;
    }
    if (fromWorker)
        worker_.Post([this, done = std::move(done)] { done(status); });
    else
        done(status);
}

void FakeAnalytics::Finish() {
    std::function<void(platform::services::DependencyStatus)> done;
    {
        std::lock_guard lock(mutex_);
        // Taking the completion out means that a second Finish does not report again. The status
        // is read when the completion runs, so a test can still change it before calling Finish.
        done = std::exchange(pending_, nullptr);
    }
    if (done) worker_.Post([this, done = std::move(done)] { done(status); });
    // Also waits for a check that was posted without being held, so on return the completion has
    // run in either case.
    worker_.WaitIdle();
}

void FakeAnalytics::LogEvent(std::string_view name,
                             const std::vector<platform::services::AnalyticsParameter>& parameters) {
    // Thrown before anything is stored, so a failed event does not appear in the list.
    if (throwOnLog) throw std::runtime_error("analytics failure");
    std::lock_guard lock(mutex_);
    events_.push_back({std::string(name), parameters});
}

std::vector<FakeAnalytics::Event> FakeAnalytics::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> FakeAnalytics::names() const {
    std::vector<std::string> names;
    for (const auto& e : events()) names.push_back(e.name);
    return names;
}

void FakeNotifications::RegisterChannel(const platform::services::NotificationChannel& channel) {
    calls.push_back("channel " + channel.id);
    channelsRegistered.push_back(channel);
}

void FakeNotifications::CancelAllScheduled() {
    calls.push_back("cancel scheduled");
    scheduled.clear();
}

int FakeNotifications::Schedule(const platform::services::LocalNotification& notification,
                                const std::string& channelId) {
    // The counter advances only while failOnSchedule is set. With 1, the first call passes and the
    // second throws before it is logged or stored; later calls pass again, as the counter has
    // moved on.
    if (failOnSchedule && *failOnSchedule == scheduleCalls_++) throw std::runtime_error("schedule failed");
    calls.push_back("schedule " + notification.title);
    scheduled.emplace_back(channelId, notification);
    // The result is the new length of the list, so numbering starts again at 1 after a cancel.
    return static_cast<int>(scheduled.size());
}

std::shared_ptr<platform::services::ReviewOperation<platform::services::ReviewInfo>>
FakeReview::RequestReviewFlow() {
    ++requests;
    auto operation = std::make_shared<platform::services::ReviewOperation<platform::services::ReviewInfo>>();
    // The error is copied now, so changing requestError later does not affect an operation already
    // held. Without hold, the caller receives an operation that is already complete.
    auto complete = [operation, error = requestError] {
        if (error == platform::services::ReviewErrorCode::NoError)
            operation->Complete(error, platform::services::ReviewInfo{1});
        else
            operation->Complete(error);
    };
    if (hold)
        held_.push_back(complete);
    else
        complete();
    return operation;
}

std::shared_ptr<platform::services::ReviewOperation<platform::services::ReviewLaunched>>
FakeReview::LaunchReviewFlow(const platform::services::ReviewInfo& /*info*/) {
    ++launches;
    auto operation =
        std::make_shared<platform::services::ReviewOperation<platform::services::ReviewLaunched>>();
    // Unlike the request above, this passes a value along with the error even when the launch
    // failed.
    auto complete = [operation, error = launchError] {
        operation->Complete(error, platform::services::ReviewLaunched{});
    };
    if (hold)
        held_.push_back(complete);
    else
        complete();
    return operation;
}

void FakeReview::CompleteAll() {
    // The list is emptied before any completion runs. One that starts another held operation adds
    // it to the new list, where it waits for the next CompleteAll instead of disturbing this loop.
    auto held = std::exchange(held_, {});
    for (auto& complete : held) complete();
}

namespace {
void SetSheetPause(bool paused) {
    platform::ApplicationPause::Set(platform::ApplicationPause::Source::ShareSheet, paused);
}
}  // namespace

void FakeShareSheet::Share(const platform::services::ShareRequest& request, ClosedHandler onClosed) {
    requests.push_back(request);
    fileExisted.push_back(std::filesystem::exists(request.file));
    pending_ = std::move(onClosed);
    SetSheetPause(true);
}

void FakeShareSheet::Close(platform::services::ShareOutcome outcome) {
    // Taken out before it is called, so a handler that shares again keeps its new handler, and a
    // second Close calls nothing.
    ClosedHandler closed = std::exchange(pending_, nullptr);
    // The flag decides whether the pause is lifted before or after the handler runs, so both
    // orders can be tested.
    if (resumeFirst) SetSheetPause(false);
    if (closed) closed(outcome);
    if (!resumeFirst) SetSheetPause(false);
}

}  // namespace testing_support
