#pragma once
// MasterControl: the application-wide service controller, on an object of the first scene that
// survives every scene change, with MasterAdsController and CloudServicesManager below it. At
// creation it initialises analytics, then advertising, and looks for the fastest ping target; at
// its first frame and whenever the application regains focus it runs the connectivity probe.
//
// ShowRewardedAd(callback) is the game's one entry to rewarded advertisements. The callback runs
// at most once per request, with true, on the main thread, only after the reward was earned: at
// once in the Unlock state, otherwise in the first frame after the advertising service reported
// the reward. With no advertisement ready the notice "Check your internet and try again" is
// raised and the callback never runs. A new request replaces a pending one. The facade neither
// pauses nor resumes the game.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/scene_instance.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace game::services {

class MasterAdsController;
class CloudServicesManager;

enum class MasterControlState { AdsProduction = 0, Unlock = 1 };

class MasterControl : public platform::Component {
public:
    static constexpr const char* kNoAdNotice = "Check your internet and try again";
    static constexpr std::size_t kHostCount = 3;
    static constexpr float kProbeDelaySeconds = 2.0f;     // real time before the probe starts
    static constexpr float kPingWaitSeconds = 5.0f;       // real time a ping may take
    static constexpr float kWebBudgetSeconds = 5.0f;      // scaled time for each of the first web checks
    static constexpr std::size_t kEnoughBytes = 2;        // a web check stops waiting at this many

    explicit MasterControl(MasterControlState controlState = MasterControlState::AdsProduction);

    static MasterControl* Instance() { return instance_.Get(); }

    MasterAdsController* adsController = nullptr;
    CloudServicesManager* cloudServicesManager = nullptr;

    void ShowRewardedAd(std::function<void(bool)> rewardCallBack);
    void OnRewardedAd();
    void OnFail();
    void CheckInternet();
    void CheckInternet(std::function<void(bool)> action, bool useWaitingUI = false);
    void OpenURL(std::string_view link);
    MasterControlState ControlState() const { return controlState; }

    const std::string& bestHostForTests() const { return bestHost; }
    bool hasPendingReward() const { return static_cast<bool>(rewardCallBack); }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void Init();
    void InitAds();
    platform::Routine FindBestHost();
    platform::Routine DoCheckInternet(std::function<void(bool)> action);
    platform::Routine WebCheck(bool* result);

    static inline framework::SceneInstance<MasterControl> instance_;

    bool isInit = false;
    MasterControlState controlState;
    bool initAds = false;
    std::array<std::string, kHostCount> hosts;
    std::string bestHost;
    std::function<void(bool)> rewardCallBack;
    bool searchBestHost_ = false;  // at creation; the search starts once the controller is live
    std::uint64_t lowMemoryHandler_ = 0;
};

}  // namespace game::services
