/*
 * Resets statics that outlive any single component, so that one test's settings do not carry into
 * the next.
 */
#include "services/services_reset.h"

#include "services/game_review_controller.h"
#include "services/master_ads_controller.h"
#include "services/tracking.h"

namespace game::services {

void ResetServicesState() {
    Tracking::SetPlayerProbe(nullptr);
    MasterAdsController::userConsent = true;
    GameReviewController::isShowRate = false;
}

}  // namespace game::services
