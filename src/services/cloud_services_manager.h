#pragma once
// CloudServicesManager: starts the analytics service and offers its logging paths.
//   LogEvent: an event without parameters, handed over after 1 s of scaled time and, while the
//     service is not ready, up to 4 s more of scaled frame time (so an event logged while the game
//     is paused goes out after it resumes); handed over whether or not the service became ready.
//   PostEventCustoms: an event with parameters, handed over at once, but only while the device
//     reaches a network; otherwise dropped.
//   OnPaidEvent: the "ad_impression" event of one impression, at once.
// The dependency check completes on the service's thread; there it only stores the status,
// enables collection and sets the ready flag (an atomic). Everything else runs on the main thread.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scene_instance.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/services/analytics_service.h"

namespace game::services {

class CloudServicesManager : public platform::Component {
public:
    static constexpr float kDeliveryDelaySeconds = 1.0f;  // scaled
    static constexpr float kReadyBudgetSeconds = 4.0f;    // scaled frame time

    static CloudServicesManager* Instance() { return instance_.Get(); }

    void Init();
    void LogEvent(std::string_view eventName);
    void PostEventCustoms(std::string_view eventName,
                          const std::vector<platform::services::AnalyticsParameter>& parameters);
    void OnPaidEvent(const std::shared_ptr<const platform::services::ImpressionData>& impressionData);

    bool isReady() const { return check_->isReady; }
    platform::services::DependencyStatus dependencyStatus() const { return check_->status; }

    void OnCreate() override;

private:
    struct Check {
        std::atomic<bool> isReady{false};
        std::atomic<platform::services::DependencyStatus> status{
            platform::services::DependencyStatus::UnavailableOther};
    };

    platform::Routine Deliver(std::string eventName);

    static inline framework::SceneInstance<CloudServicesManager> instance_;
    // Shared with the check's callback, which may outlive this component.
    std::shared_ptr<Check> check_ = std::make_shared<Check>();
};

}  // namespace game::services
