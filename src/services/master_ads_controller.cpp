#include "services/master_ads_controller.h"

#include <exception>

#include "framework/game_manager.h"
#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "services/cloud_services_manager.h"
#include "services/i_ads_controller.h"
#include "services/master_control.h"
#include "services/tracking.h"

namespace game::services {

void MasterAdsController::Init() {
    LE_ASSERT_MAIN_THREAD();
    adsControllers.clear();
    IAdsController* previous = nullptr;
    for (const auto& child : gameObject().children()) {
        if (!child->activeInHierarchy()) continue;
        auto* controller = child->GetComponent<IAdsController>();
        if (!controller) continue;
        if (previous) previous->SetNext(controller);
        adsControllers.push_back(controller);
        previous = controller;
        controller->Init(this, [this] { OnInitComnpleted(); });
    }
}

void MasterAdsController::Update() {
    if (!isInit) return;
    // Lowered before loading, so a load that throws is logged once and not repeated every frame.
    // Several callbacks before one Update lead to a single load.
    isInit = false;
    if (adsControllers.empty()) return;
    try {
        adsControllers.front()->LoadRewardedVideo();
    } catch (const std::exception& e) {
        platform::LogError("loading a rewarded video failed: {}", e.what());
    }
}

void MasterAdsController::LoadRewardedVideo() {
    LE_ASSERT_MAIN_THREAD();
    if (currentLoadedRewardCtr || adsControllers.empty()) return;
    try {
        adsControllers.front()->LoadRewardedVideo();
    } catch (const std::exception& e) {
        platform::LogError("loading a rewarded video failed: {}", e.what());
    }
}

void MasterAdsController::ShowRewardedVideo() {
    LE_ASSERT_MAIN_THREAD();
    if (!adsControllers.empty()) adsControllers.front()->ShowRewardedVideo();
}

void MasterAdsController::OnRewarded() {
    LE_ASSERT_MAIN_THREAD();
    framework::GameManager* manager = framework::GameManager::Instance();
    Tracking::SendRewardAds(manager ? manager->state : framework::GameState::None);
    if (masterControl) masterControl->OnRewardedAd();
    if (CloudServicesManager* cloud = CloudServicesManager::Instance()) cloud->LogEvent(Tracking::EventName::AdsReward);
    LoadRewardedVideo();
}

void MasterAdsController::OnFail() {
    LE_ASSERT_MAIN_THREAD();
    if (masterControl) masterControl->OnFail();
}

// Consent is assumed until the stored answer is read at start.
const platform::ResetRegistration kReset{platform::ResetStage::ClearState,
                                         [] { MasterAdsController::userConsent = true; }};

}  // namespace game::services
