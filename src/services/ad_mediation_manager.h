#pragma once
// AdMediationManager: the game's advertising network controller on top of the ad-mediation
// service. It initialises the service with the user's consent, keeps a rewarded video available,
// shows it on request, and reports every impression's revenue to analytics and to the attribution
// service.
//
// The service's notices may come from any thread. Its handlers only record: the reward flag and
// the impressions go into an inbox under a lock; "available" and "closed" are posted to the main
// thread. The manager's Update then, on the main thread, hands the reward on (the first frame
// after the notice), logs the last impression received, and reports one impression per frame.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "framework/scene_instance.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"
#include "platform/services/ad_mediation_service.h"
#include "services/i_ads_controller.h"

namespace game::services {

class AdMediationManager : public platform::Component, public IAdsController {
public:
    using ImpressionRecord = std::shared_ptr<const platform::services::ImpressionData>;

    // The mediation service's name ("ad_platform") and the attribution record's source.
    static constexpr const char* kMediationName = "house_mediation";
    static constexpr const char* kAttributionSource = "house_mediation";
    static constexpr const char* kCurrency = "USD";
    static constexpr float kInitWaitSeconds = 1.0f;    // scaled
    static constexpr float kReloadWaitSeconds = 1.0f;  // scaled, after a video closed
    static constexpr float kRevenueEventThreshold = 0.01f;  // US dollars

    explicit AdMediationManager(std::string appKey = "level-eater-local") : appKey(std::move(appKey)) {}

    static AdMediationManager* Instance() { return instance_.Get(); }

    MasterAdsController* masterAdsController = nullptr;
    IAdsController* next = nullptr;

    // IAdsController
    void Init(MasterAdsController* ctr, std::function<void()> callback) override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void OnRewarded() override;
    void SetNext(IAdsController* ctr) override { next = ctr; }

    bool IsRewardLoaded();
    void ShowRewardedVideoButtonClicked();
    void CheckTroasCache();
    // Any thread: the service's impression notice.
    void ImpressionSuccessEvent(ImpressionRecord impressionData);
    void ImpressionSuccessLog(const ImpressionRecord& impressionData);
    void LogTroasAdRevenueEvent(float TroasCache);

    bool isInitialised() const { return isinit; }

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    // What the service's threads hand over to the main thread.
    struct Inbox {
        std::mutex mutex;
        bool isOnReward = false;
        ImpressionRecord adValue;
        bool check1 = false;
        bool check3 = false;
        std::deque<ImpressionRecord> listImpressionData;

        void Receive(ImpressionRecord record);
    };

    platform::Routine InitIE(std::function<void()> callback);
    platform::Routine ReloadAfterClose();
    void ReportImpression(const ImpressionRecord& record);

    static inline framework::SceneInstance<AdMediationManager> instance_;

    std::string appKey;
    bool isinit = false;
    float current_impression_ads_revenue = 0;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    // Init may come before the manager is live (its owner's creation hook); it starts then.
    std::function<void()> pendingInit_;
    bool initPending_ = false;
};

}  // namespace game::services
