#pragma once
// MasterAdsController: drives the advertising network controllers on its direct children (only
// the first serves rewarded advertisements) and hands the reward on to MasterControl. Main
// thread: the network's notices reach it through AdMediationManager's per-frame hand-over.
#include <vector>

#include "platform/core/component.h"

namespace game::services {

class MasterControl;
class IAdsController;

class MasterAdsController : public platform::Component {
public:
    // The user's consent to personalised advertising; replaced at advertising initialisation.
    static inline bool userConsent = true;

    MasterControl* masterControl = nullptr;
    // The controller that last reported a rewarded advertisement ready; never cleared.
    IAdsController* currentLoadedRewardCtr = nullptr;

    void Init();
    void OnInitComnpleted() { isInit = true; }
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    void OnRewarded();
    void OnFail();

    const std::vector<IAdsController*>& controllers() const { return adsControllers; }
    void Update() override;

private:
    std::vector<IAdsController*> adsControllers;
    bool isInit = false;
};

}  // namespace game::services
