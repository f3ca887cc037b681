#pragma once
// One advertising network controller as MasterAdsController drives it. The game has one,
// AdMediationManager. Main thread.
#include <functional>

namespace game::services {

class MasterAdsController;

class IAdsController {
public:
    virtual ~IAdsController() = default;
    // Starts the network; `callback` runs (on the main thread) once it is ready.
    virtual void Init(MasterAdsController* ctr, std::function<void()> callback) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnRewarded() = 0;
    // Links the next controller of the owner's list.
    virtual void SetNext(IAdsController* ctr) = 0;
};

}  // namespace game::services
