#include "services/master_control.h"

#include <climits>
#include <memory>

#include "framework/game_manager.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/memory.h"
#include "platform/core/object.h"
#include "platform/services/application_services.h"
#include "platform/services/network.h"
#include "platform/services/network_ping.h"
#include "platform/services/web_request.h"
#include "platform/time/time.h"
#include "save/key_utils.h"
#include "save/stored_flag.h"
#include "services/ad_mediation_manager.h"
#include "services/cloud_services_manager.h"
#include "services/master_ads_controller.h"
#include "services/tracking.h"

namespace game::services {
namespace {

using platform::services::NetworkPing;
using platform::services::WebRequest;

// Waits frame by frame until the ping answers or `seconds` of real time have passed.
platform::Routine AwaitPing(const NetworkPing& ping, float seconds) {
    const float deadline = platform::Time::unscaledTime() + seconds;
    // The condition holds the ping by reference across frames, so the caller must keep it alive
    // until this wait ends. Both callers do so by keeping it as a local of their own routine.
    co_await platform::WaitUntil{[&ping, deadline] { return ping.isDone() || platform::Time::unscaledTime() >= deadline; }};
}

// Starts a request and waits until it is done, `enough` bytes have arrived or the scaled budget
// is spent (a budget below zero: until it is done). True when any byte arrived.
platform::Routine AwaitRequest(const std::string& url, float budgetSeconds, bool* gotBytes) {
    const auto request = WebRequest::Get(url);
    float budget = budgetSeconds;
    const bool bounded = budgetSeconds >= 0;
    while (!request->isDone()) {
        // With a budget of 5, one byte keeps the loop waiting and two end it, as does a budget
        // worn down to 0. With kUntilDone neither test applies, and only the request's own end
        // leaves the loop.
        if (bounded && (budget <= 0 || request->downloadedBytes() >= MasterControl::kEnoughBytes)) break;
        co_await platform::NextFrame{};
        budget -= platform::Time::deltaTime();
    }
    *gotBytes = request->downloadedBytes() > 0;
}

constexpr float kUntilDone = -1;

}  // namespace

MasterControl::MasterControl(MasterControlState state) : controlState(state) {
    // The ping targets come from the network settings; the shipped defaults name none.
    const auto& configured = platform::services::Network::settings().pingHosts;
    // Both limits matter: hosts beyond the third are ignored, and with fewer than three the
    // remaining entries stay empty, which FindBestHost skips.
    for (std::size_t i = 0; i < kHostCount && i < configured.size(); ++i) hosts[i] = configured[i];
    // The first host serves until the search has found a quicker one, and it stays if no ping
    // answers.
    bestHost = hosts[0];
}

void MasterControl::OnCreate() {
    if (instance_.Claim(*this)) {
        platform::GameObject* root = &gameObject();
        while (root->parent()) root = root->parent();
        platform::GameObject::DontDestroyOnLoad(root);
        adsController = gameObject().GetComponentInChildren<MasterAdsController>();
        if (adsController) adsController->masterControl = this;
        cloudServicesManager = gameObject().GetComponentInChildren<CloudServicesManager>();
        searchBestHost_ = true;
    } else {
        platform::GameObject::Destroy(&gameObject());
    }
    lowMemoryHandler_ = platform::services::ApplicationServices::AddLowMemoryHandler(
        [] { platform::ReclaimMemory(); });
    Init();
}

void MasterControl::OnEnable() {
    if (!searchBestHost_) return;
    // Cleared before the routine starts, so disabling and enabling the object again does not
    // repeat the search.
    searchBestHost_ = false;
    StartRoutine(FindBestHost());
}

void MasterControl::OnStart() { CheckInternet(); }

void MasterControl::OnApplicationFocus(bool focused) {
    if (focused) CheckInternet();
}

void MasterControl::OnDestroy() {
    platform::services::ApplicationServices::RemoveLowMemoryHandler(lowMemoryHandler_);
}

// Works on the claimed instance rather than on `this`, and at most once for that instance, so a
// duplicate's call cannot initialise the managers twice.
void MasterControl::Init() {
    MasterControl* owner = Instance();
    if (!owner || owner->isInit) return;
    owner->isInit = true;
    // Sending the game to the background ends a run in the analytics when a player is there.
    framework::GameManager::SetBackgroundReport([](framework::GameState state) {
        if (const auto player = Tracking::CurrentPlayer()) Tracking::SendExitGame(state, player->level);
    });
    if (owner->cloudServicesManager) owner->cloudServicesManager->Init();
    owner->InitAds();
}

void MasterControl::InitAds() {
    if (initAds) return;
    initAds = true;
    // The stored consent is put in place before the ads controller's Init, so that Init can
    // already rely on it.
    MasterAdsController::userConsent = save::StoredFlag::IsSet(save::KeyUtils::UserConsent);
    if (adsController) adsController->Init();
}

void MasterControl::ShowRewardedAd(std::function<void(bool)> callback) {
    LE_ASSERT_MAIN_THREAD();
    rewardCallBack = std::move(callback);
    if (controlState == MasterControlState::Unlock) {
        OnRewardedAd();
        return;
    }
    AdMediationManager* mediation = AdMediationManager::Instance();
    if (mediation && mediation->IsRewardLoaded() && adsController) {
        adsController->ShowRewardedVideo();
    } else {
        framework::MessageSystem::TriggerEvent(framework::MessageKey::Popup::ShowBottomNotifyPopup,
                                               std::string(kNoAdNotice));
    }
}

void MasterControl::OnRewardedAd() {
    LE_ASSERT_MAIN_THREAD();
    if (!rewardCallBack) return;
    // Forgotten before it runs, so that a request made by the callback itself stays pending.
    auto callback = std::exchange(rewardCallBack, nullptr);
    callback(true);
}

void MasterControl::OnFail() {
    LE_ASSERT_MAIN_THREAD();
    if (rewardCallBack) rewardCallBack(false);
}

void MasterControl::CheckInternet() {
    LE_ASSERT_MAIN_THREAD();
    CheckInternet([](bool) {});
}

void MasterControl::CheckInternet(std::function<void(bool)> action, bool /*useWaitingUI*/) {
    LE_ASSERT_MAIN_THREAD();
    StartRoutine(DoCheckInternet(std::move(action)));
}

void MasterControl::OpenURL(std::string_view link) {
    LE_ASSERT_MAIN_THREAD();
    platform::services::ApplicationServices::OpenURL(link);
}

// Pings one host after another, so three silent hosts take about 15 seconds. With answers of 80,
// none and 45, bestHost becomes the first host and then the third. The comparison is strict, so of
// two equal times the earlier host wins, and a negative time counts as no answer.
platform::Routine MasterControl::FindBestHost() {
    int bestTime = INT_MAX;
    for (const std::string& host : hosts) {
        if (host.empty()) continue;
        const NetworkPing ping(host);
        co_await AwaitPing(ping, kPingWaitSeconds);
        if (ping.isDone() && ping.time() >= 0 && ping.time() < bestTime) {
            bestTime = ping.time();
            bestHost = host;
        }
    }
}

// Goes from the cheapest test to the dearest: reachability, then a ping, then the web. A failure
// at any step leaves `result` false, and the action is still told. The action is taken by value so
// that it lives in the routine across the waits.
platform::Routine MasterControl::DoCheckInternet(std::function<void(bool)> action) {
    co_await platform::WaitForSecondsRealtime{kProbeDelaySeconds};
    bool result = false;
    if (platform::services::Network::internetReachability() !=
        platform::services::NetworkReachability::NotReachable) {
        // bestHost is read after the delay, so a search that finished meanwhile already counts.
        const NetworkPing ping(bestHost);
        co_await AwaitPing(ping, kPingWaitSeconds);
        if (ping.isDone() && ping.time() >= 0) co_await WebCheck(&result);
    }
    if (action) action(result);
}

// Tries up to four downloads and stops at the first that brings a byte. The first two give up
// after their budget; the repeat of the secure address and the time service wait until the request
// itself ends, which gives a slow connection its chance.
platform::Routine MasterControl::WebCheck(bool* result) {
    const auto& settings = platform::services::Network::settings();
    co_await AwaitRequest(settings.plainCheckUrl, kWebBudgetSeconds, result);
    if (*result) co_return;
    co_await AwaitRequest(settings.secureCheckUrl, kWebBudgetSeconds, result);
    if (*result) co_return;
    co_await AwaitRequest(settings.secureCheckUrl, kUntilDone, result);
    if (*result) co_return;
    co_await AwaitRequest(settings.timeServiceUrl, kUntilDone, result);
}

}  // namespace game::services
