// The services' slots, the network's settings and the application's handlers are read and
// replaced on the main thread, where the game talks to the services; their notices come back
// through MainThread::Post. Touching them from another thread is caught.
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "platform/services/application_services.h"
#include "platform/services/network.h"
#include "support/fake_services.h"
#include "support/main_thread_contract.h"
#include "support/services_fixture.h"

namespace {

using platform::services::ApplicationServices;
using platform::services::Network;
using platform::services::Services;
using ServicesMainThreadTest = testing_support::ServicesFixture;

TEST_F(ServicesMainThreadTest, EverySlotAndSettingIsCaughtOffTheMainThread) {
    testing_support::ExpectCaughtOffMainThread({
        {"Ads", [] { (void)Services::Ads(); }},
        {"Attribution", [] { (void)Services::Attribution(); }},
        {"Analytics", [] { (void)Services::Analytics(); }},
        {"Notifications", [] { (void)Services::Notifications(); }},
        {"Review", [] { (void)Services::Review(); }},
        {"ShareSheet", [] { (void)Services::ShareSheet(); }},
        {"Install ads", [] { Services::Install(std::make_unique<testing_support::FakeAds>()); }},
        {"Install attribution",
         [] { Services::Install(std::make_unique<testing_support::FakeAttribution>()); }},
        {"Install analytics", [] { Services::Install(std::make_unique<testing_support::FakeAnalytics>()); }},
        {"Install notifications",
         [] { Services::Install(std::make_unique<testing_support::FakeNotifications>()); }},
        {"Install review", [] { Services::Install(std::make_unique<testing_support::FakeReview>()); }},
        {"Install share sheet",
         [] { Services::Install(std::make_unique<testing_support::FakeShareSheet>()); }},
        {"Reset", [] { Services::Reset(); }},
        {"Network::SetReachabilityOverride", [] { Network::SetReachabilityOverride(std::nullopt); }},
        {"Network::settings", [] { (void)Network::settings(); }},
        {"Network::SetSettings", [] { Network::SetSettings({}); }},
        {"Network::Reset", [] { Network::Reset(); }},
        {"ApplicationServices::AddLowMemoryHandler",
         [] { (void)ApplicationServices::AddLowMemoryHandler([] {}); }},
        {"ApplicationServices::RemoveLowMemoryHandler",
         [] { ApplicationServices::RemoveLowMemoryHandler(0); }},
        {"ApplicationServices::RaiseLowMemory", [] { ApplicationServices::RaiseLowMemory(); }},
        {"ApplicationServices::Reset", [] { ApplicationServices::Reset(); }},
    });
}

}  // namespace
