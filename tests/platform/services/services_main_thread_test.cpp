// The services' slots are read and replaced on the main thread, where the game talks to the
// services; their notices come back through MainThread::Post. Touching a slot from another thread
// is caught.
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "support/fake_services.h"
#include "support/main_thread_contract.h"
#include "support/services_fixture.h"

namespace {

using platform::services::Services;
using ServicesMainThreadTest = testing_support::ServicesFixture;

TEST_F(ServicesMainThreadTest, EverySlotIsCaughtOffTheMainThread) {
    testing_support::ExpectCaughtOffMainThread({
        {"Ads", [] { (void)Services::Ads(); }},
        {"Attribution", [] { (void)Services::Attribution(); }},
        {"Analytics", [] { (void)Services::Analytics(); }},
        {"Notifications", [] { (void)Services::Notifications(); }},
        {"Review", [] { (void)Services::Review(); }},
        {"ShareSheet", [] { (void)Services::ShareSheet(); }},
        {"Install ads", [] { Services::Install(std::make_unique<testing_support::FakeAds>()); }},
        {"Install attribution", [] { Services::Install(std::make_unique<testing_support::FakeAttribution>()); }},
        {"Install analytics", [] { Services::Install(std::make_unique<testing_support::FakeAnalytics>()); }},
        {"Install notifications",
         [] { Services::Install(std::make_unique<testing_support::FakeNotifications>()); }},
        {"Install review", [] { Services::Install(std::make_unique<testing_support::FakeReview>()); }},
        {"Install share sheet", [] { Services::Install(std::make_unique<testing_support::FakeShareSheet>()); }},
        {"Reset", [] { Services::Reset(); }},
    });
}

}  // namespace
