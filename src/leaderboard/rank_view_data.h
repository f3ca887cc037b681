#pragma once
// One entry of the leaderboard, its JSON form (shared by the authored asset and the stored board)
// and the board's ordering rule. Plain data; main thread only.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save/country.h"

namespace game::leaderboard {

struct RankViewData {
    // 0..4999 for generated entries (their index at generation), kPlayerId for the player.
    std::int32_t id = 0;
    std::string name;
    // The entry's flag; always Country::VN in the player's entry (the shown flag is chosen apart).
    save::Country country = save::Country::VN;
    std::int32_t score = 0;

    bool operator==(const RankViewData&) const = default;
};

// The player's entry: one per board, never generated.
inline constexpr std::int32_t kPlayerId = 5000;
inline constexpr const char* kPlayerName = "You";

// The members of an entry's JSON object, {"id":…,"name":…,"country":<integer>,"score":…}, in the
// order they are written (AppendRankViewDataJson).
inline constexpr const char* kRankViewDataIdMember = "id";
inline constexpr const char* kRankViewDataNameMember = "name";
inline constexpr const char* kRankViewDataCountryMember = "country";
inline constexpr const char* kRankViewDataScoreMember = "score";

// The entry an object describes; members it lacks keep a new entry's values. None when it is not an
// object or a member does not fit (a number out of the 32-bit range, a country without a flag).
std::optional<RankViewData> ReadRankViewData(const nlohmann::json& object);

// Puts `entries` in descending order of score: a stable sort by ascending score, then the whole list
// reversed, so each run of equal scores ends up in the reverse of its order before. Returns the index
// at which the entry that stood at `follow` now stands (`follow` must index an entry).
std::size_t ArrangeByScore(std::vector<RankViewData>& entries, std::size_t follow);

}  // namespace game::leaderboard
