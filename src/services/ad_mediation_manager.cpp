#include "services/ad_mediation_manager.h"

#include <exception>

#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/object.h"
#include "platform/storage/player_prefs.h"
#include "platform/services/network.h"
#include "platform/services/services.h"
#include "save/key_utils.h"
#include "save/stored_flag.h"
#include "services/cloud_services_manager.h"
#include "services/master_ads_controller.h"
#include "services/master_control.h"
#include "services/tracking.h"

namespace game::services {
namespace {

bool HasNetwork() {
    return platform::services::Network::internetReachability() !=
           platform::services::NetworkReachability::NotReachable;
}

// Revenue as the reports carry it: rounded to a 32-bit float; an absent figure counts as none.
float RevenueOf(const platform::services::ImpressionData& record) {
    return static_cast<float>(record.revenue.value_or(0.0));
}

}  // namespace

// The record goes two ways: adValue keeps just the newest one for logging, while the deque keeps
// them all for reporting. If three impressions arrive between two frames, the next Update logs the
// third and reports the first, and the two frames after it report the others.
void AdMediationManager::Inbox::Receive(ImpressionRecord record) {
    std::lock_guard lock(mutex);
    // Copied before the move below, which leaves record null.
    adValue = record;
    check1 = true;
    listImpressionData.push_back(std::move(record));
    check3 = true;
}

void AdMediationManager::OnCreate() {
    if (!instance_.ClaimOrDestroy(*this)) return;
}

void AdMediationManager::Init(MasterAdsController* ctr, std::function<void()> callback) {
    LE_ASSERT_MAIN_THREAD();
    masterAdsController = ctr;
    isinit = false;
    if (isActiveAndEnabled()) {
        StartRoutine(InitIE(std::move(callback)));
    } else {
        pendingInit_ = std::move(callback);
        initPending_ = true;
    }
}

void AdMediationManager::OnEnable() {
    if (!initPending_) return;
    // Cleared before the start, so that disabling and enabling the component later does not
    // initialise the service again.
    initPending_ = false;
    StartRoutine(InitIE(std::exchange(pendingInit_, nullptr)));
}

// Handlers and consent are handed to the service before ads.Init, so they are in place when it
// starts. The wait afterwards is a fixed span of scaled time, and isinit is raised only after
// callback returns, so isInitialised() is still false inside the callback on a first start.
platform::Routine AdMediationManager::InitIE(std::function<void()> callback) {
    platform::services::AdMediationService& ads = platform::services::Services::Ads();
    ads.SetClientSideCallbacks(true);
    ads.ValidateIntegration();

    platform::services::RewardedVideoHandlers handlers;
    // Captured as a Ref and tested inside the posted lambdas, because the component can be
    // destroyed between the notice and the moment the main thread runs them.
    const platform::Ref<AdMediationManager> self = RefAs<AdMediationManager>();
    handlers.onAvailable = [self] {
        platform::MainThread::Post([self] {
            if (self && self->masterAdsController) self->masterAdsController->currentLoadedRewardCtr = self.Get();
        });
    };
    // Captures the inbox and not the manager: the shared pointer keeps the mutex and the flag
    // alive for a notice that arrives after the component is gone.
    handlers.onRewarded = [inbox = inbox_] {
        std::lock_guard lock(inbox->mutex);
        inbox->isOnReward = true;
    };
    handlers.onClosed = [self] {
        platform::MainThread::Post([self] {
            if (self && self->isActiveAndEnabled()) self->StartRoutine(self->ReloadAfterClose());
        });
    };
    handlers.onImpression = [inbox = inbox_](ImpressionRecord record) {
        if (!record) {
            platform::LogWarning("ad impression without a record, ignored");
            return;
        }
        inbox->Receive(std::move(record));
    };
    ads.SetHandlers(std::move(handlers));

    // There are three outcomes. With userConsent true the service is told consent is given; with
    // it false and the DidGDPR flag set, it is told consent is refused; with it false and the flag
    // not set, nothing about consent is sent.
    if (MasterAdsController::userConsent) {
        ads.SetMetaData("do_not_sell", "false");
        ads.SetConsent(true);
    } else if (save::StoredFlag::IsSet(save::KeyUtils::DidGDPR)) {
        ads.SetMetaData("do_not_sell", "true");
        ads.SetConsent(false);
    }
    ads.Init(appKey, platform::services::AdUnit::RewardedVideo);
    ads.ShouldTrackNetworkState(true);

    co_await platform::WaitForSeconds{kInitWaitSeconds};
    if (callback) callback();
    isinit = true;
    // With no impression logged yet the amount added is 0, so this sends a stored total that
    // already reaches the threshold and otherwise writes it back unchanged.
    CheckTroasCache();
}

platform::Routine AdMediationManager::ReloadAfterClose() {
    co_await platform::WaitForSeconds{kReloadWaitSeconds};
    LoadRewardedVideo();
}

void AdMediationManager::LoadRewardedVideo() {
    LE_ASSERT_MAIN_THREAD();
    // The service keeps a video loaded by itself; all that is left is telling an offline player.
    if (!HasNetwork())
        framework::MessageSystem::TriggerEvent(framework::MessageKey::Popup::ShowBottomNotifyPopup,
                                               std::string(MasterControl::kNoAdNotice));
}

void AdMediationManager::ShowRewardedVideo() {
    LE_ASSERT_MAIN_THREAD();
    if (!HasNetwork()) return;
    if (platform::services::Services::Ads().IsRewardedVideoAvailable())
        platform::services::Services::Ads().ShowRewardedVideo();
}

// Raises the same flag as the service's reward handler, so MasterAdsController hears of it in the
// next Update and not during this call.
void AdMediationManager::OnRewarded() {
    std::lock_guard lock(inbox_->mutex);
    inbox_->isOnReward = true;
}

bool AdMediationManager::IsRewardLoaded() {
    LE_ASSERT_MAIN_THREAD();
    return platform::services::Services::Ads().IsRewardedVideoAvailable();
}

void AdMediationManager::ShowRewardedVideoButtonClicked() {
    LE_ASSERT_MAIN_THREAD();
    if (IsRewardLoaded()) platform::services::Services::Ads().ShowRewardedVideo();
}

void AdMediationManager::ImpressionSuccessEvent(ImpressionRecord impressionData) {
    if (!impressionData) {
        platform::LogWarning("ad impression without a record, ignored");
        return;
    }
    inbox_->Receive(std::move(impressionData));
}

void AdMediationManager::Update() {
    bool rewarded = false;
    ImpressionRecord toLog;
    ImpressionRecord toReport;
    {
        std::lock_guard lock(inbox_->mutex);
        rewarded = std::exchange(inbox_->isOnReward, false);
        if (inbox_->check1) {
            inbox_->check1 = false;
            toLog = std::exchange(inbox_->adValue, nullptr);
        }
        // One record leaves per frame, and check3 is lowered only by a frame that finds the deque
        // empty. With two records waiting, the first two frames take one each and the third lowers
        // the flag.
        if (inbox_->check3) {
            if (inbox_->listImpressionData.empty()) {
                inbox_->check3 = false;
            } else {
                toReport = std::move(inbox_->listImpressionData.front());
                inbox_->listImpressionData.pop_front();
            }
        }
    }
    // Outside the lock: these run game callbacks and write files.
    if (rewarded && masterAdsController) masterAdsController->OnRewarded();
    if (toLog) ImpressionSuccessLog(toLog);
    if (toReport) ReportImpression(toReport);
}

// The record must not be null. The analytics event goes out even without a revenue figure, because
// OnPaidEvent sends 0 for it, whereas attribution is skipped.
void AdMediationManager::ReportImpression(const ImpressionRecord& record) {
    if (CloudServicesManager* cloud = CloudServicesManager::Instance()) cloud->OnPaidEvent(record);
    // A record without a revenue figure has nothing to attribute.
    if (!record->revenue) return;
    platform::services::Services::Attribution().TrackAdRevenue(
        {kAttributionSource, static_cast<double>(RevenueOf(*record)), kCurrency});
}

void AdMediationManager::ImpressionSuccessLog(const ImpressionRecord& impressionData) {
    LE_ASSERT_MAIN_THREAD();
    const float revenue = RevenueOf(*impressionData);
    platform::services::Services::Analytics().LogEvent(Tracking::EventName::PaidAdImpression,
                                                       {{"ad_platform", std::string(kMediationName)},
                                                        {"ad_source", impressionData->adNetwork},
                                                        {"ad_unit_name", impressionData->adUnit},
                                                        {"ad_format", impressionData->instanceName},
                                                        {"currency", std::string(kCurrency)},
                                                        {"value", static_cast<double>(revenue)}});
    current_impression_ads_revenue = revenue;
    CheckTroasCache();
}

void AdMediationManager::CheckTroasCache() {
    LE_ASSERT_MAIN_THREAD();
    try {
        const float total = current_impression_ads_revenue + Tracking::ReadTroasCache();
        if (total >= kRevenueEventThreshold) {
            LogTroasAdRevenueEvent(total);
            platform::PlayerPrefs::SetFloat(save::KeyUtils::TroasCache, 0);
        } else {
            platform::PlayerPrefs::SetFloat(save::KeyUtils::TroasCache, total);
        }
    } catch (const std::exception& e) {
        platform::LogError("revenue accumulator: {}", e.what());
    }
}

void AdMediationManager::LogTroasAdRevenueEvent(float TroasCache) {
    LE_ASSERT_MAIN_THREAD();
    platform::services::Services::Analytics().LogEvent(
        Tracking::EventName::DailyAdsRevenue,
        {{"value", static_cast<double>(TroasCache)}, {"currency", std::string(kCurrency)}});
}

void AdMediationManager::OnApplicationPause(bool paused) {
    platform::LogInfo("application {}", paused ? "paused" : "resumed");
    platform::services::Services::Ads().OnApplicationPause(paused);
}

}  // namespace game::services
