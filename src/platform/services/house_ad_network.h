#pragma once
// A local house-ad network standing in for the ad-mediation service. After Init it reports a
// rewarded video available (kLoadDelay later, from its worker thread), shows it on request and
// loads the next one after each close. Every notice (available, opened, rewarded, closed,
// impression) comes from its worker thread, as a real network's does. Each show yields one
// impression record with a simulated revenue.
//
// Modes: Video puts RewardedVideoOverlay over the game; Instant reports opened, rewarded and
// closed at once without showing anything; Never never has a video; CloseEarly reports the video
// closed before the reward; NoNetwork behaves like Instant here (the device's reachability is
// what that mode turns off, see InstallLocalServices).
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/services/service_worker.h"

namespace platform::services {

enum class AdMode { Video, Instant, Never, CloseEarly, NoNetwork };

// "video", "instant", "never", "close-early", "no-network".
std::optional<AdMode> ParseAdMode(std::string_view text);
std::string_view AdModeName(AdMode mode);

class RewardedVideoOverlay;

class HouseAdNetwork : public AdMediationService {
public:
    static constexpr std::chrono::milliseconds kLoadDelay{500};
    static constexpr const char* kNetworkName = "house";
    static constexpr const char* kInstanceName = "house_rewarded";
    static constexpr const char* kPlacement = "DefaultRewardedVideo";
    static constexpr double kMinRevenue = 0.002, kMaxRevenue = 0.012;  // US dollars per impression

    explicit HouseAdNetwork(AdMode mode);
    ~HouseAdNetwork() override;

    void SetClientSideCallbacks(bool enabled) override;
    void ValidateIntegration() override;
    void SetHandlers(RewardedVideoHandlers handlers) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetConsent(bool consent) override;
    void Init(const std::string& appKey, AdUnit unit) override;
    void ShouldTrackNetworkState(bool track) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool paused) override;

    AdMode mode() const { return mode_; }
    std::optional<bool> consent() const;
    std::optional<std::string> metaData(const std::string& key) const;
    bool isShowing() const { return static_cast<bool>(overlay_); }
    // Blocks until every notice posted so far has been delivered (tests).
    void WaitForNotices() { worker_.WaitIdle(); }

private:
    enum class Notice { Opened, Closed, Available, Unavailable, ShowFailed, Rewarded };
    void Notify(Notice notice, std::chrono::milliseconds delay = std::chrono::milliseconds{0});
    void NotifyImpression();
    void Closed(bool rewarded);
    void ScheduleLoad();

    const AdMode mode_;
    mutable std::mutex mutex_;
    RewardedVideoHandlers handlers_;
    std::map<std::string, std::string> metaData_;
    std::optional<bool> consent_;
    bool initialised_ = false;
    bool available_ = false;
    std::mt19937 revenueRandom_;
    Ref<RewardedVideoOverlay> overlay_;
    ServiceWorker worker_;  // last: joined first, before the state its tasks read
};

}  // namespace platform::services
