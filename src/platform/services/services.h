#pragma once
// Where the game finds the phone services' stand-ins. Each slot holds one implementation; until
// one is installed the local one is made on first use (the house-ad network in Instant mode,
// files in Paths::DataFolder(), the review flow and the share sheet without their dialogs). The program installs the
// ones its options ask for (InstallLocalServices); tests install fakes. Main thread.
#include <memory>

#include "platform/services/ad_mediation_service.h"
#include "platform/services/analytics_service.h"
#include "platform/services/attribution_client.h"
#include "platform/services/house_ad_network.h"
#include "platform/services/notification_client.h"
#include "platform/services/review_client.h"
#include "platform/services/share_sheet_client.h"

namespace platform::services {

class Services {
public:
    static AdMediationService& Ads();
    static AttributionClient& Attribution();
    static AnalyticsService& Analytics();
    static NotificationClient& Notifications();
    static ReviewClient& Review();
    static ShareSheetClient& ShareSheet();

    static void Install(std::unique_ptr<AdMediationService> ads);
    static void Install(std::unique_ptr<AttributionClient> attribution);
    static void Install(std::unique_ptr<AnalyticsService> analytics);
    static void Install(std::unique_ptr<NotificationClient> notifications);
    static void Install(std::unique_ptr<ReviewClient> review);
    static void Install(std::unique_ptr<ShareSheetClient> shareSheet);

    // Destroys every installed service (their worker threads end) and goes back to the defaults;
    // also clears the network override and the low-memory handlers (engine reset).
    static void Reset();
};

struct LocalServiceOptions {
    AdMode adMode = AdMode::Instant;
    // The rating dialog and the share sheet need a player; headless and bot runs go without.
    bool showRatingDialog = false;
    bool showShareSheet = false;
};

// Installs the local stand-ins for a run of the program. AdMode::NoNetwork also makes the
// device report no network, so every offline path of the game is taken.
void InstallLocalServices(const LocalServiceOptions& options);

}  // namespace platform::services
