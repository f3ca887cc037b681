#pragma once
// Tracking: turns game moments into analytics events through CloudServicesManager. "pLevel" is
// always the player's displayed level (its 0-based level + 1), read from the player at the moment
// of the event. Events need a CloudServicesManager; without one they are not sent. Main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/game_state.h"
#include "rules/booster_type.h"

namespace game::services {

class Tracking {
public:
    struct EventName {
        static constexpr const char* AdsReward = "Ads_reward";
        static constexpr const char* Level = "Level";
        static constexpr const char* LevelLose = "Level_Lose";
        static constexpr const char* LevelEnd = "Level_End";
        static constexpr const char* AdsRewardStart = "Ads_reward_start";
        static constexpr const char* AdsRewardWin = "Ads_reward_win";
        static constexpr const char* AdsRewardMore = "Ads_reward_more";
        static constexpr const char* AdsRewardContinue = "Ads_reward_continue";
        static constexpr const char* AdsRewardClickHeart = "Ads_reward_click_heart";
        static constexpr const char* AdsRewardCollHeart = "Ads_reward_coll_heart";
        static constexpr const char* AdsRewardClickCarry = "Ads_reward_click_carry";
        static constexpr const char* AdsRewardCollCarry = "Ads_reward_coll_carry";
        static constexpr const char* AdsRewardClickMax = "Ads_reward_click_max";
        static constexpr const char* AdsRewardCollMax = "Ads_reward_coll_max";
        static constexpr const char* AdsRewardClickExp = "Ads_reward_click_exp";
        static constexpr const char* AdsRewardCollExp = "Ads_reward_coll_exp";
        static constexpr const char* AdsRewardClickChest = "Ads_reward_click_chest";
        static constexpr const char* AdsRewardCollChest = "Ads_reward_coll_chest";
        static constexpr const char* AdsRewardClickBoom = "Ads_reward_click_boom";
        static constexpr const char* AdsRewardCollBoom = "Ads_reward_coll_boom";
        // The revenue events, logged by the advertising side.
        static constexpr const char* AdImpression = "ad_impression";
        static constexpr const char* PaidAdImpression = "paid_ad_impression";
        static constexpr const char* DailyAdsRevenue = "Daily_Ads_Revenue";
    };
    struct Param {
        static constexpr const char* pEleHeart = "pEle_Heart";
        static constexpr const char* pEleBoss = "pEle_Boss";
        static constexpr const char* pEleGra = "pEle_Gra";
        static constexpr const char* pLevel = "pLevel";
        static constexpr const char* paramWin = "paramWin";
        static constexpr const char* paramLose = "paramLose";
        static constexpr const char* pHeart = "pHeart";
        static constexpr const char* pBoss = "pBoss";
        static constexpr const char* pEnemy = "pEnemy";
    };

    // What the events read of the player: its 0-based level and its lives.
    struct PlayerSnapshot {
        std::int32_t level = 0;
        std::int32_t life = 0;
    };
    // The play field installs where the player is read from; none (or a probe answering none)
    // means no player exists.
    using PlayerProbe = std::function<std::optional<PlayerSnapshot>()>;
    static void SetPlayerProbe(PlayerProbe probe);
    static std::optional<PlayerSnapshot> CurrentPlayer();

    // "Level_001" … "Level_099", "Level_100" and up, for the 0-based `level`.
    static std::string LevelEventName(std::int32_t level);
    // "Ads_reward_click_" or "Ads_reward_coll_" and the booster's word; empty for None.
    static std::string BoosterEventName(rules::BoosterType boosterType, bool isClick);

    // The advertising revenue gathered towards the next revenue event (KeyUtils::TroasCache). A
    // stored value that cannot be such a sum (not a float, not finite, below 0) reads as 0, with a
    // warning, so that the next write starts the sum afresh.
    static float ReadTroasCache();

    static void SendLevelPlayer(std::int32_t level);
    static void SendLoseGame(std::string_view paramName);
    static void SendExitGame(framework::GameState state, std::int32_t level);
    static void SendRewardAds(framework::GameState state);
    static void SendRewardAdsBooster(rules::BoosterType boosterType, bool isClick);
};

}  // namespace game::services
