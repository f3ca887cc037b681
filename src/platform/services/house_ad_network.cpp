#include "platform/services/house_ad_network.h"

#include <cmath>
#include <utility>

#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/rewarded_video_overlay.h"

namespace platform::services {
namespace {
constexpr EnumNames<AdMode, 5> kModeNames{{{
    {AdMode::Video, "video"},
    {AdMode::Instant, "instant"},
    {AdMode::Never, "never"},
    {AdMode::CloseEarly, "close-early"},
    {AdMode::NoNetwork, "no-network"},
}}};
// A fixed seed gives each new network the same series of revenues, so runs can be compared.
constexpr unsigned kRevenueSeed = 20240601;
constexpr double kRevenueResolution = 1e6;  // revenue figures keep six decimals
}  // namespace

std::optional<AdMode> ParseAdMode(std::string_view text) { return kModeNames.ValueOf(text); }

std::string_view AdModeName(AdMode mode) {
    const std::string_view name = kModeNames.NameOf(mode);
    return name.empty() ? "?" : name;
}

HouseAdNetwork::HouseAdNetwork(AdMode mode) : mode_(mode), revenueRandom_(kRevenueSeed) {}

HouseAdNetwork::~HouseAdNetwork() {
    if (RewardedVideoOverlay* overlay = overlay_.Get()) {
        // The callback holds a bare this and the overlay's object is kept across scene loads, so
        // the callback is cut before the object is destroyed.
        overlay->onFinished = nullptr;
        GameObject::Destroy(&overlay->gameObject());
    }
}

void HouseAdNetwork::SetClientSideCallbacks(bool enabled) {
    LogInfo("house ads: client-side reward callbacks {}", enabled ? "on" : "off");
}

void HouseAdNetwork::ValidateIntegration() {
    LogInfo("house ads: integration ok (mode {}, network {})", AdModeName(mode_), kNetworkName);
}

void HouseAdNetwork::SetHandlers(RewardedVideoHandlers handlers) {
    std::lock_guard lock(mutex_);
    handlers_ = std::move(handlers);
}

void HouseAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
    LogInfo("house ads: meta-data {} = {}", key, value);
    std::lock_guard lock(mutex_);
    metaData_[key] = value;
}

void HouseAdNetwork::SetConsent(bool consent) {
    LogInfo("house ads: consent {}", consent);
    std::lock_guard lock(mutex_);
    consent_ = consent;
}

std::optional<bool> HouseAdNetwork::consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

std::optional<std::string> HouseAdNetwork::metaData(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = metaData_.find(key);
    return it == metaData_.end() ? std::nullopt : std::optional(it->second);
}

void HouseAdNetwork::Init(const std::string& appKey, AdUnit /*unit*/) {
    LogInfo("house ads: init with app key '{}'", appKey);
    {
        std::lock_guard lock(mutex_);
        initialised_ = true;
    }
    // Called after the flag is set and the lock released: a video counts as available only with
    // both initialised_ and available_ set.
    ScheduleLoad();
}

void HouseAdNetwork::ShouldTrackNetworkState(bool track) { LogDebug("house ads: track network state {}", track); }

bool HouseAdNetwork::IsRewardedVideoAvailable() {
    std::lock_guard lock(mutex_);
    return initialised_ && available_;
}

void HouseAdNetwork::ScheduleLoad() {
    // available_ is never set in this mode, so a show request always ends in ShowFailed.
    if (mode_ == AdMode::Never) {
        Notify(Notice::Unavailable, kLoadDelay);
        return;
    }
    worker_.Post(
        [this] {
            {
                // Set before the notice is posted, so a handler that asks IsRewardedVideoAvailable
                // on hearing it does not get the answer from before the load.
                std::lock_guard lock(mutex_);
                available_ = true;
            }
            Notify(Notice::Available);
        },
        kLoadDelay);
}

void HouseAdNetwork::ShowRewardedVideo() {
    {
        std::lock_guard lock(mutex_);
        // One load serves one show, and a request while the overlay is up is refused. Notify may
        // be called with mutex_ held because it only posts; the task that takes the lock runs on
        // the worker.
        if (!initialised_ || !available_ || overlay_) {
            LogInfo("house ads: no rewarded video to show");
            Notify(Notice::ShowFailed);
            return;
        }
        available_ = false;
    }
    Notify(Notice::Opened);
    NotifyImpression();
    switch (mode_) {
        case AdMode::Video: {
            GameObject* object = GameObject::Create("RewardedVideo");
            GameObject::DontDestroyOnLoad(object);
            auto* overlay = object->AddComponent<RewardedVideoOverlay>();
            overlay->onFinished = [this](bool watched) {
                // Cleared first, so that isShowing is already false when the close is reported and
                // the next show passes the overlay test.
                overlay_ = nullptr;
                Closed(watched);
            };
            overlay_ = overlay->RefAs<RewardedVideoOverlay>();
            break;
        }
        case AdMode::CloseEarly:
            Closed(false);
            break;
        case AdMode::Instant:
        case AdMode::NoNetwork:
        case AdMode::Never:
            Closed(true);
            break;
    }
}

// Posts the reward ahead of the close. Instant thus posts Opened, the impression, Rewarded and
// Closed within one call, then a load due 500 ms later; CloseEarly posts the same without
// Rewarded.
void HouseAdNetwork::Closed(bool rewarded) {
    LogInfo("house ads: video closed, {}", rewarded ? "reward earned" : "closed early, no reward");
    if (rewarded) Notify(Notice::Rewarded);
    Notify(Notice::Closed);
    ScheduleLoad();
}

void HouseAdNetwork::OnApplicationPause(bool paused) { LogInfo("house ads: application {}", paused ? "paused" : "resumed"); }

void HouseAdNetwork::Notify(Notice notice, std::chrono::milliseconds delay) {
    worker_.Post(
        [this, notice] {
            // The handler is copied under the lock and called outside it, so it may call back into
            // this class without deadlocking on the non-recursive mutex_. It is looked up on
            // delivery, not on posting: handlers replaced during the delay are not called.
            std::function<void()> handler;
            {
                std::lock_guard lock(mutex_);
                switch (notice) {
                    case Notice::Opened: handler = handlers_.onOpened; break;
                    case Notice::Closed: handler = handlers_.onClosed; break;
                    case Notice::Available: handler = handlers_.onAvailable; break;
                    case Notice::Unavailable: handler = handlers_.onUnavailable; break;
                    case Notice::ShowFailed: handler = handlers_.onShowFailed; break;
                    case Notice::Rewarded: handler = handlers_.onRewarded; break;
                }
            }
            if (handler) handler();
        },
        delay);
}

void HouseAdNetwork::NotifyImpression() {
    auto record = std::make_shared<ImpressionData>();
    record->adUnit = "rewarded_video";
    record->adNetwork = kNetworkName;
    record->instanceName = kInstanceName;
    record->placement = kPlacement;
    std::uniform_real_distribution<double> revenue(kMinRevenue, kMaxRevenue);
    // Rounds to six decimals: 0.0073456789 is scaled to 7345.6789, rounded to 7346 and divided
    // back to 0.007346.
    record->revenue = std::round(revenue(revenueRandom_) * kRevenueResolution) / kRevenueResolution;
    worker_.Post([this, record] {
        std::function<void(std::shared_ptr<const ImpressionData>)> handler;
        {
            std::lock_guard lock(mutex_);
            handler = handlers_.onImpression;
        }
        if (handler) handler(record);
    });
}

}  // namespace platform::services
