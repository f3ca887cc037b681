#pragma once
// The ad-mediation service as the game sees it: initialised once with consent, it keeps a
// rewarded video loaded, shows it on request and reports what happens through handlers.
// Handlers may be called on any thread (a service calls them from its own worker, as a phone's
// mediation library does): they must only record what they are told and hand the work over to
// the main thread. Every other operation is called from the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::services {

enum class AdUnit { RewardedVideo };

// One shown advertisement, as the mediation service reports it.
struct ImpressionData {
    std::string adUnit;        // the advertisement format
    std::string adNetwork;     // the network that served it
    std::string instanceName;
    std::string placement;
    std::optional<double> revenue;  // US dollars; absent when the network does not tell
};

struct RewardedVideoHandlers {
    std::function<void()> onOpened, onClosed, onAvailable, onUnavailable, onShowFailed, onRewarded, onClicked;
    // Called with none when the service reports an impression without a record.
    std::function<void(std::shared_ptr<const ImpressionData>)> onImpression;
};

class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    // The reward is granted on the device's notice, without server verification.
    virtual void SetClientSideCallbacks(bool enabled) = 0;
    // The integration self-check: a diagnostic that only logs.
    virtual void ValidateIntegration() = 0;
    virtual void SetHandlers(RewardedVideoHandlers handlers) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void Init(const std::string& appKey, AdUnit unit) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace platform::services
