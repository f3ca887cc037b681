#pragma once
// Fakes of the phone services with switchable behaviour, for tests of the game's service layer.
// Each records what the game asked of it. Notices can come synchronously from the calling thread
// or, like a real service's, from a worker thread (`fromWorker`); WaitForNotices() blocks until
// every notice sent so far has been delivered.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ad_mediation_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/attribution_client.h"
#include "platform/services/notification_client.h"
#include "platform/services/review_client.h"
#include "platform/services/service_worker.h"
#include "platform/services/share_sheet_client.h"

namespace testing_support {

class FakeAds : public platform::services::AdMediationService {
public:
    enum class Mode { WatchThrough, CloseEarly, Never };

    Mode mode = Mode::WatchThrough;
    bool fromWorker = true;
    double impressionRevenue = 0.004;

    // Recorded.
    std::optional<bool> consent;
    std::map<std::string, std::string> metaData;
    std::string appKey;
    int initCalls = 0, showCalls = 0;
    std::vector<bool> pauses;

    // Sends the service's notices as it would.
    void ReportAvailable();
    void ReportRewarded();
    void ReportClosed();
    void ReportImpression(std::shared_ptr<const platform::services::ImpressionData> record);
    static std::shared_ptr<platform::services::ImpressionData> Impression(double revenue);
    void WaitForNotices() { worker_.WaitIdle(); }
    bool available() const { return available_; }

    void SetClientSideCallbacks(bool enabled) override { clientSide = enabled; }
    void ValidateIntegration() override { ++validations; }
    void SetHandlers(platform::services::RewardedVideoHandlers handlers) override;
    void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
    void SetConsent(bool value) override { consent = value; }
    void Init(const std::string& key, platform::services::AdUnit unit) override;
    void ShouldTrackNetworkState(bool track) override { tracksNetwork = track; }
    bool IsRewardedVideoAvailable() override { return available_; }
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    bool clientSide = false, tracksNetwork = false;
    int validations = 0;

private:
    void Send(std::function<void(const platform::services::RewardedVideoHandlers&)> notice);

    std::mutex mutex_;
    platform::services::RewardedVideoHandlers handlers_;
    std::atomic<bool> available_{false};
    platform::services::ServiceWorker worker_;
};

class FakeAnalytics : public platform::services::AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<platform::services::AnalyticsParameter> parameters;
    };

    platform::services::DependencyStatus status = platform::services::DependencyStatus::Available;
    bool fromWorker = true;
    // Holds the check back until Finish() (tests of the readiness wait).
    bool holdCheck = false;
    bool throwOnLog = false;

    void CheckAndFixDependenciesAsync(
        std::function<void(platform::services::DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name,
                  const std::vector<platform::services::AnalyticsParameter>& parameters = {}) override;

    // Completes a held check.
    void Finish();
    void WaitForCheck() { worker_.WaitIdle(); }
    std::vector<Event> events() const;
    std::vector<std::string> names() const;

    std::atomic<bool> collecting{false};
    int checks = 0;

private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
    std::function<void(platform::services::DependencyStatus)> pending_;
    platform::services::ServiceWorker worker_;
};

class FakeAttribution : public platform::services::AttributionClient {
public:
    std::vector<platform::services::AdRevenueRecord> records;
    void TrackAdRevenue(const platform::services::AdRevenueRecord& record) override {
        records.push_back(record);
    }
};

class FakeNotifications : public platform::services::NotificationClient {
public:
    // Every call in order: "init", "channel <id>", "cancel displayed", "cancel scheduled",
    // "schedule <title>".
    std::vector<std::string> calls;
    std::vector<platform::services::NotificationChannel> channelsRegistered;
    std::vector<std::pair<std::string, platform::services::LocalNotification>>
        scheduled;  // channel, notification
    // Schedule throws on the call with this index (0-based) when set.
    std::optional<int> failOnSchedule;

    void Initialize() override { calls.push_back("init"); }
    void RegisterChannel(const platform::services::NotificationChannel& channel) override;
    void CancelAllDisplayed() override { calls.push_back("cancel displayed"); }
    void CancelAllScheduled() override;
    int Schedule(const platform::services::LocalNotification& notification,
                 const std::string& channelId) override;

private:
    int scheduleCalls_ = 0;
};

class FakeReview : public platform::services::ReviewClient {
public:
    platform::services::ReviewErrorCode requestError = platform::services::ReviewErrorCode::NoError;
    platform::services::ReviewErrorCode launchError = platform::services::ReviewErrorCode::NoError;
    // When set, operations stay open until CompleteAll().
    bool hold = false;
    int requests = 0, launches = 0;

    std::shared_ptr<platform::services::ReviewOperation<platform::services::ReviewInfo>> RequestReviewFlow()
        override;
    std::shared_ptr<platform::services::ReviewOperation<platform::services::ReviewLaunched>> LaunchReviewFlow(
        const platform::services::ReviewInfo& info) override;
    void CompleteAll();

private:
    std::vector<std::function<void()>> held_;
};

// Holds every share open until Close(), as a sheet the player has not yet closed; sends the
// application's pause notice when a share opens and, like a phone, the resume notice after the
// closed notice (`resumeFirst` sends it before, as a platform that resumes the application while
// the sheet is still reporting back would).
class FakeShareSheet : public platform::services::ShareSheetClient {
public:
    std::vector<platform::services::ShareRequest> requests;
    // For each request, whether its file was there when it came.
    std::vector<bool> fileExisted;
    bool resumeFirst = false;

    void Share(const platform::services::ShareRequest& request, ClosedHandler onClosed) override;
    bool isOpen() const { return static_cast<bool>(pending_); }
    // Closes the open sheet with `outcome`, sending its notices at once.
    void Close(platform::services::ShareOutcome outcome = platform::services::ShareOutcome::Closed);

private:
    ClosedHandler pending_;
};

}  // namespace testing_support
