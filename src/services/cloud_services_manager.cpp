#include "services/cloud_services_manager.h"

#include <exception>

#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/services/network.h"
#include "platform/services/services.h"
#include "platform/time/time.h"
#include "services/ad_mediation_manager.h"
#include "services/tracking.h"

namespace game::services {

void CloudServicesManager::OnCreate() {
    instance_.Claim(*this);
}

void CloudServicesManager::Init() {
    LE_ASSERT_MAIN_THREAD();
    check_->isReady = false;
    platform::services::AnalyticsService* service = &platform::services::Services::Analytics();
    service->CheckAndFixDependenciesAsync(
        [check = check_, service](platform::services::DependencyStatus status) {
            check->status = status;
            if (status == platform::services::DependencyStatus::Available) {
                service->SetAnalyticsCollectionEnabled(true);
                check->isReady = true;
            } else {
                platform::LogError("analytics dependencies unavailable: {}",
                                   platform::services::DependencyStatusName(status));
            }
        });
}

void CloudServicesManager::LogEvent(std::string_view eventName) {
    LE_ASSERT_MAIN_THREAD();
    try {
        StartRoutine(Deliver(std::string(eventName)));
    } catch (const std::exception& e) {
        platform::LogDebug("analytics event {} dropped: {}", eventName, e.what());
    }
}

platform::Routine CloudServicesManager::Deliver(std::string eventName) {
    co_await platform::WaitForSeconds{kDeliveryDelaySeconds};
    float budget = kReadyBudgetSeconds;
    // Frames of 0.5 s use up the 4 s budget in eight passes; a frame with a delta of 0 costs
    // nothing.
    while (!check_->isReady && budget > 0) {
        co_await platform::NextFrame{};
        budget -= platform::Time::deltaTime();
    }
    // Needs its own try block: the one in LogEvent has been left by the time the routine resumes
    // from its first wait.
    try {
        platform::services::Services::Analytics().LogEvent(eventName);
    } catch (const std::exception& e) {
        platform::LogDebug("analytics event {} dropped: {}", eventName, e.what());
    }
}

void CloudServicesManager::PostEventCustoms(
    std::string_view eventName, const std::vector<platform::services::AnalyticsParameter>& parameters) {
    LE_ASSERT_MAIN_THREAD();
    const auto reachability = platform::services::Network::internetReachability();
    if (reachability == platform::services::NetworkReachability::NotReachable) return;
    platform::services::Services::Analytics().LogEvent(eventName, parameters);
}

void CloudServicesManager::OnPaidEvent(
    const std::shared_ptr<const platform::services::ImpressionData>& impressionData) {
    LE_ASSERT_MAIN_THREAD();
    if (!impressionData) return;
    platform::services::Services::Analytics().LogEvent(
        Tracking::EventName::AdImpression,
        {{"ad_platform", std::string(AdMediationManager::kMediationName)},
         {"ad_source", impressionData->adNetwork},
         {"ad_unit_name", impressionData->adUnit},
         {"ad_format", impressionData->placement},
         {"value", static_cast<double>(static_cast<float>(impressionData->revenue.value_or(0.0)))},
         {"currency", std::string(AdMediationManager::kCurrency)}});
}

}  // namespace game::services
