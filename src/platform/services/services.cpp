#include "platform/services/services.h"

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/storage/paths.h"
#include "platform/services/application_services.h"
#include "platform/services/in_game_review.h"
#include "platform/services/in_game_share_sheet.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_attribution_client.h"
#include "platform/services/local_notification_center.h"
#include "platform/services/network.h"

namespace platform::services {
namespace {
struct Slots {
    std::unique_ptr<AdMediationService> ads;
    std::unique_ptr<AttributionClient> attribution;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<NotificationClient> notifications;
    std::unique_ptr<ReviewClient> review;
    std::unique_ptr<ShareSheetClient> shareSheet;
};
Slots& S() {
    // Built on first call, so the slots are usable even from another file's static initialisation.
    static Slots slots;
    return slots;
}

// The maker runs only for an empty slot, so an installed service is never covered by the default.
// There is no lock here: calls that may fill or replace the same slot must not overlap.
template <class T, class Make>
T& Get(std::unique_ptr<T>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}
}  // namespace

AdMediationService& Services::Ads() {
    LE_ASSERT_MAIN_THREAD();
    return Get(S().ads, [] { return std::make_unique<HouseAdNetwork>(AdMode::Instant); });
}
AttributionClient& Services::Attribution() {
    LE_ASSERT_MAIN_THREAD();
    return Get(S().attribution, [] { return std::make_unique<LocalAttributionClient>(Paths::DataFolder()); });
}
AnalyticsService& Services::Analytics() {
    LE_ASSERT_MAIN_THREAD();
    return Get(S().analytics, [] { return std::make_unique<LocalAnalytics>(Paths::DataFolder()); });
}
NotificationClient& Services::Notifications() {
    LE_ASSERT_MAIN_THREAD();
    return Get(S().notifications, [] { return std::make_unique<LocalNotificationCenter>(Paths::DataFolder()); });
}
ReviewClient& Services::Review() {
    LE_ASSERT_MAIN_THREAD();
    return Get(S().review, [] { return std::make_unique<InGameReview>(false); });
}

ShareSheetClient& Services::ShareSheet() {
    LE_ASSERT_MAIN_THREAD();
    return Get(S().shareSheet, [] { return std::make_unique<InGameShareSheet>(false); });
}

void Services::Install(std::unique_ptr<AdMediationService> ads) {
    LE_ASSERT_MAIN_THREAD();
    S().ads = std::move(ads);
}
void Services::Install(std::unique_ptr<AttributionClient> attribution) {
    LE_ASSERT_MAIN_THREAD();
    S().attribution = std::move(attribution);
}
void Services::Install(std::unique_ptr<AnalyticsService> analytics) {
    LE_ASSERT_MAIN_THREAD();
    S().analytics = std::move(analytics);
}
void Services::Install(std::unique_ptr<NotificationClient> notifications) {
    LE_ASSERT_MAIN_THREAD();
    S().notifications = std::move(notifications);
}
void Services::Install(std::unique_ptr<ReviewClient> review) {
    LE_ASSERT_MAIN_THREAD();
    S().review = std::move(review);
}
void Services::Install(std::unique_ptr<ShareSheetClient> shareSheet) {
    LE_ASSERT_MAIN_THREAD();
    S().shareSheet = std::move(shareSheet);
}

void Services::Reset() {
    LE_ASSERT_MAIN_THREAD();
    S() = {};
}

void InstallLocalServices(const LocalServiceOptions& options) {
    Services::Install(std::make_unique<HouseAdNetwork>(options.adMode));
    Services::Install(std::make_unique<InGameReview>(options.showRatingDialog));
    Services::Install(std::make_unique<InGameShareSheet>(options.showShareSheet));
    // Only NoNetwork touches the reachability override; the other modes leave it as it stands.
    // Attribution, analytics and notifications are not installed here and come from their getters
    // on first use.
    if (options.adMode == AdMode::NoNetwork) Network::SetReachabilityOverride(NetworkReachability::NotReachable);
}

// A const at namespace scope is private to its source file, so another file in this namespace can
// use the same name for its own registration.
const ResetRegistration kReset{ResetStage::StopWorkers, &Services::Reset};

}  // namespace platform::services
