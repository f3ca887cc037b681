// The game's service controllers are driven by the frame and by notices the services post to the
// main thread: a request, a reward or an event from another thread is caught.
#include <gtest/gtest.h>

#include <memory>

#include "framework/game_state.h"
#include "service_scene.h"
#include "services/game_review_controller.h"
#include "services/local_notification_manager.h"
#include "services/tracking.h"
#include "support/main_thread_contract.h"

namespace services_test {
namespace {

using game::framework::GameState;
using game::services::AdMediationManager;
using game::services::CloudServicesManager;
using game::services::GameReviewController;
using game::services::LocalNotificationManager;
using game::services::MasterAdsController;
using game::services::MasterControl;
using game::services::Tracking;

using ServicesMainThreadTest = ServiceScene;

TEST_F(ServicesMainThreadTest, EveryRequestRewardAndEventIsCaughtOffTheMainThread) {
    MasterControl* control = Build();
    MasterAdsController* adsController = control->adsController;
    AdMediationManager* mediation = AdMediationManager::Instance();
    CloudServicesManager* cloud = CloudServicesManager::Instance();
    LocalNotificationManager* reminders;
    GameReviewController* review;
    {
        platform::BuildScope build;
        reminders = platform::GameObject::Create("Notifications")->AddComponent<LocalNotificationManager>();
        review = platform::GameObject::Create("Review")->AddComponent<GameReviewController>();
    }
    ASSERT_TRUE(adsController && mediation && cloud);
    const auto impression = std::make_shared<const platform::services::ImpressionData>();
    testing_support::ExpectCaughtOffMainThread({
        {"MasterControl::ShowRewardedAd", [control] { control->ShowRewardedAd([](bool) {}); }},
        {"MasterControl::OnRewardedAd", [control] { control->OnRewardedAd(); }},
        {"MasterControl::OnFail", [control] { control->OnFail(); }},
        {"MasterControl::CheckInternet", [control] { control->CheckInternet(); }},
        {"MasterControl::CheckInternet(action)", [control] { control->CheckInternet([](bool) {}); }},
        {"MasterAdsController::Init", [adsController] { adsController->Init(); }},
        {"MasterAdsController::LoadRewardedVideo", [adsController] { adsController->LoadRewardedVideo(); }},
        {"MasterAdsController::ShowRewardedVideo", [adsController] { adsController->ShowRewardedVideo(); }},
        {"MasterAdsController::OnRewarded", [adsController] { adsController->OnRewarded(); }},
        {"MasterAdsController::OnFail", [adsController] { adsController->OnFail(); }},
        {"AdMediationManager::Init", [mediation, adsController] { mediation->Init(adsController, nullptr); }},
        {"AdMediationManager::LoadRewardedVideo", [mediation] { mediation->LoadRewardedVideo(); }},
        {"AdMediationManager::ShowRewardedVideo", [mediation] { mediation->ShowRewardedVideo(); }},
        {"AdMediationManager::IsRewardLoaded", [mediation] { (void)mediation->IsRewardLoaded(); }},
        {"AdMediationManager::ShowRewardedVideoButtonClicked",
         [mediation] { mediation->ShowRewardedVideoButtonClicked(); }},
        {"AdMediationManager::ImpressionSuccessLog",
         [mediation, impression] { mediation->ImpressionSuccessLog(impression); }},
        {"AdMediationManager::CheckTroasCache", [mediation] { mediation->CheckTroasCache(); }},
        {"AdMediationManager::LogTroasAdRevenueEvent", [mediation] { mediation->LogTroasAdRevenueEvent(0); }},
        {"CloudServicesManager::Init", [cloud] { cloud->Init(); }},
        {"CloudServicesManager::LogEvent", [cloud] { cloud->LogEvent("event"); }},
        {"CloudServicesManager::PostEventCustoms", [cloud] { cloud->PostEventCustoms("event", {}); }},
        {"CloudServicesManager::OnPaidEvent", [cloud, impression] { cloud->OnPaidEvent(impression); }},
        {"Tracking::SetPlayerProbe", [] { Tracking::SetPlayerProbe(nullptr); }},
        {"Tracking::CurrentPlayer", [] { (void)Tracking::CurrentPlayer(); }},
        {"Tracking::ReadTroasCache", [] { (void)Tracking::ReadTroasCache(); }},
        {"Tracking::SendLevelPlayer", [] { Tracking::SendLevelPlayer(1); }},
        {"Tracking::SendLoseGame", [] { Tracking::SendLoseGame("level"); }},
        {"Tracking::SendExitGame", [] { Tracking::SendExitGame(GameState::None, 1); }},
        {"Tracking::SendRewardAds", [] { Tracking::SendRewardAds(GameState::None); }},
        {"Tracking::SendRewardAdsBooster", [] { Tracking::SendRewardAdsBooster({}, true); }},
        {"LocalNotificationManager::Load", [reminders] { reminders->Load(); }},
        {"LocalNotificationManager::RegisterAndroidChannel",
         [reminders] { reminders->RegisterAndroidChannel(); }},
        {"LocalNotificationManager::ClearScheduledNotification",
         [reminders] { reminders->ClearScheduledNotification(); }},
        {"LocalNotificationManager::ScheduleDefaultNotification",
         [reminders] { reminders->ScheduleDefaultNotification(); }},
        {"GameReviewController::ShowReview", [review] { review->ShowReview(); }},
    });
}

}  // namespace
}  // namespace services_test
