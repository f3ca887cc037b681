#include "services/tracking.h"

#include <fmt/format.h>

#include <cmath>
#include <variant>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "save/key_utils.h"
#include "services/cloud_services_manager.h"

namespace game::services {
namespace {

using platform::services::AnalyticsParameter;

// The word each booster's reward events end with.
constexpr platform::EnumNames<rules::BoosterType, 6> kBoosterWords{{{
    {rules::BoosterType::LifeBooster, "heart"},
    {rules::BoosterType::ShieldBooster, "carry"},
    {rules::BoosterType::ExpBooster, "exp"},
    {rules::BoosterType::Boom, "boom"},
    {rules::BoosterType::MaxLevelBooster, "max"},
    {rules::BoosterType::Chest, "chest"},
}}};

// A function-local static is built at first use, so static initialisers may reach the probe in any
// order.
Tracking::PlayerProbe& Probe() {
    static Tracking::PlayerProbe probe;
    return probe;
}

// Level 0 is shown as 1. With no player the result is 0, which no 0-based level from 0 up can
// produce.
std::int32_t DisplayLevel() {
    const auto player = Tracking::CurrentPlayer();
    return player ? player->level + 1 : 0;
}

AnalyticsParameter Integer(std::string_view name, std::int64_t value) { return {std::string(name), value}; }

void Post(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (CloudServicesManager* cloud = CloudServicesManager::Instance()) cloud->PostEventCustoms(eventName, parameters);
}

void Log(std::string_view eventName) {
    if (CloudServicesManager* cloud = CloudServicesManager::Instance()) cloud->LogEvent(eventName);
}

}  // namespace

void Tracking::SetPlayerProbe(PlayerProbe probe) {
    LE_ASSERT_MAIN_THREAD();
    Probe() = std::move(probe);
}

float Tracking::ReadTroasCache() {
    LE_ASSERT_MAIN_THREAD();
    const auto stored = platform::PlayerPrefs::GetValue(save::KeyUtils::TroasCache);
    if (!stored) return 0;
    const float* sum = std::get_if<float>(&*stored);
    if (sum != nullptr && std::isfinite(*sum) && *sum >= 0) return *sum;
    const std::string held = sum != nullptr                        ? fmt::format("{}", *sum)
                             : std::holds_alternative<int>(*stored) ? "an integer"
                                                                    : "a text";
    platform::LogWarning("The stored {} ({}) is not a revenue sum; counting again from 0", save::KeyUtils::TroasCache, held);
    return 0;
}

std::optional<Tracking::PlayerSnapshot> Tracking::CurrentPlayer() {
    LE_ASSERT_MAIN_THREAD();
    return Probe() ? Probe()() : std::nullopt;
}

// The limits compare the 0-based level while the text shows one more: 8 gives "Level_009", 9 gives
// "Level_010", 98 gives "Level_099" and 99 gives "Level_100".
std::string Tracking::LevelEventName(std::int32_t level) {
    const std::int32_t shown = level + 1;
    if (level < 9) return fmt::format("{}_00{}", EventName::Level, shown);
    if (level < 99) return fmt::format("{}_0{}", EventName::Level, shown);
    return fmt::format("{}_{}", EventName::Level, shown);
}

std::string Tracking::BoosterEventName(rules::BoosterType boosterType, bool isClick) {
    const std::string_view word = kBoosterWords.NameOf(boosterType);
    // A booster without an entry in the table has no word, and returning here avoids a name that
    // ends in the bare prefix.
    if (word.empty()) return {};
    return fmt::format("{}{}", isClick ? "Ads_reward_click_" : "Ads_reward_coll_", word);
}

void Tracking::SendLevelPlayer(std::int32_t level) {
    LE_ASSERT_MAIN_THREAD();
    Log(LevelEventName(level));
}

void Tracking::SendLoseGame(std::string_view paramName) {
    LE_ASSERT_MAIN_THREAD();
    const auto player = CurrentPlayer();
    Post(EventName::LevelLose, {Integer(paramName, player ? player->life : 0), Integer(Param::pLevel, DisplayLevel())});
}

void Tracking::SendExitGame(framework::GameState state, std::int32_t /*level*/) {
    LE_ASSERT_MAIN_THREAD();
    std::string_view name;
    if (state == framework::GameState::Lose || state == framework::GameState::Coin)
        name = Param::paramLose;
    else if (state == framework::GameState::Win)
        name = Param::paramWin;
    else
        return;
    Post(EventName::LevelEnd, {Integer(name, 1), Integer(Param::pLevel, DisplayLevel())});
}

void Tracking::SendRewardAds(framework::GameState state) {
    LE_ASSERT_MAIN_THREAD();
    switch (state) {
        case framework::GameState::Start:
            Log(EventName::AdsRewardStart);
            break;
        case framework::GameState::Win:
            Post(EventName::AdsRewardWin, {Integer(Param::pLevel, DisplayLevel())});
            break;
        case framework::GameState::Lose:
            Post(EventName::AdsRewardContinue, {Integer(Param::pLevel, DisplayLevel())});
            break;
        case framework::GameState::Coin:
            Log(EventName::AdsRewardMore);
            break;
        default: break;
    }
}

void Tracking::SendRewardAdsBooster(rules::BoosterType boosterType, bool isClick) {
    LE_ASSERT_MAIN_THREAD();
    Post(BoosterEventName(boosterType, isClick), {Integer(Param::pLevel, DisplayLevel())});
}

// Drops the probe at the engine's reset, so that nothing it captured is used afterwards.
const platform::ResetRegistration kReset{platform::ResetStage::ClearState, [] { Probe() = nullptr; }};

}  // namespace game::services
