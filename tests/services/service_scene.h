#pragma once
// The service controller as the first scene holds it, over fakes of the phone services:
// MasterControl, below it MasterAdsController with AdMediationManager on a child, and
// CloudServicesManager. The device reports a local network unless a test says otherwise.
#include <string>
#include <vector>

#include "framework/message_system.h"
#include "platform/core/object.h"
#include "platform/services/network.h"
#include "platform/services/services.h"
#include "platform/core/world.h"
#include "services/ad_mediation_manager.h"
#include "services/cloud_services_manager.h"
#include "services/master_ads_controller.h"
#include "services/master_control.h"
#include "support/fake_services.h"
#include "support/services_fixture.h"

namespace services_test {

using testing_support::FakeAds;
using testing_support::FakeAnalytics;

class ServiceScene : public testing_support::ServicesFixture {
protected:
    ServiceScene() {
        InstallFakes();
        game::framework::MessageSystem::StartListening(
            game::framework::MessageKey::Popup::ShowBottomNotifyPopup,
            game::framework::Listener::Of(&ServiceScene::NoteNotice));
        notices().clear();
    }
    ~ServiceScene() override {
        platform::services::Services::Reset();
    }

    // Fresh fakes of every service, and a device on a local network.
    void InstallFakes() {
        ads = Install<FakeAds>();
        analytics = Install<FakeAnalytics>();
        attribution = Install<testing_support::FakeAttribution>();
        notifications = Install<testing_support::FakeNotifications>();
        review = Install<testing_support::FakeReview>();
        platform::services::Network::SetReachabilityOverride(
            platform::services::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    template <class T>
    T* Install() {
        auto service = std::make_unique<T>();
        T* raw = service.get();
        platform::services::Services::Install(std::move(service));
        return raw;
    }

    // Builds the controller hierarchy, as the first scene does.
    game::services::MasterControl* Build(
        game::services::MasterControlState state = game::services::MasterControlState::AdsProduction) {
        platform::BuildScope build;
        auto* root = platform::GameObject::Create("MasterControl");
        auto* control = root->AddComponent<game::services::MasterControl>(state);
        auto* adsObject = platform::GameObject::Create("MasterAdsController", root);
        adsObject->AddComponent<game::services::MasterAdsController>();
        platform::GameObject::Create("AdMediationManager", adsObject)
            ->AddComponent<game::services::AdMediationManager>();
        platform::GameObject::Create("CloudServicesManager", root)
            ->AddComponent<game::services::CloudServicesManager>();
        return control;
    }
    // Builds and steps until the rewarded video is ready and initialisation is over.
    game::services::MasterControl* BuildReady() {
        game::services::MasterControl* control = Build();
        EXPECT_TRUE(StepUntil([control] {
            auto* mediation = game::services::AdMediationManager::Instance();
            return mediation && mediation->isInitialised() && control->adsController->currentLoadedRewardCtr;
        }));
        Step();  // the owner's first load follows initialisation by a frame
        return control;
    }
    // Steps until every notice of the fake network has reached the game.
    void Deliver(int frames = 2) {
        ads->WaitForNotices();
        Step(frames);
    }

    static std::vector<std::string>& notices() {
        static std::vector<std::string> seen;
        return seen;
    }
    static void NoteNotice(std::string text) { notices().push_back(std::move(text)); }

    FakeAds* ads = nullptr;
    FakeAnalytics* analytics = nullptr;
    testing_support::FakeAttribution* attribution = nullptr;
    testing_support::FakeNotifications* notifications = nullptr;
    testing_support::FakeReview* review = nullptr;
};

}  // namespace services_test
