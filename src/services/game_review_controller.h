#pragma once
// GameReviewController: asks the store's review service for its rating dialog, at most once per
// run of the application and never again once a flow has completed without error (the stored
// flag "Rate"). The moment is the caller's (the level-up popup). A failed flow leaves "Rate"
// unset, so the next run may ask again. Main thread.
#include <optional>

#include "framework/scene_instance.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"
#include "platform/services/review_client.h"

namespace game::services {

class GameReviewController : public platform::Component {
public:
    // A review flow has been started in this run of the application; never reset.
    static inline bool isShowRate = false;

    static GameReviewController* Instance() { return instance_.Get(); }

    void ShowReview();

    void OnStart() override;

private:
    platform::Routine ReviewIE();
    platform::services::ReviewClient& client();

    static inline framework::SceneInstance<GameReviewController> instance_;

    platform::services::ReviewClient* reviewManager = nullptr;
    std::optional<platform::services::ReviewInfo> playReviewInfo;
    platform::RoutineHandle review_;
};

}  // namespace game::services
