#pragma once
// The leaderboard as stored: every entry by place and the player's place. Its JSON text is
//   {"0":[{"id":…,"name":…,"country":…,"score":…},…],"1":<index of the player's entry>}
// Plain data; main thread only.
#include <cstdint>
#include <vector>

#include "leaderboard/rank_view_data.h"

namespace game::leaderboard {

struct RankingData {
    std::vector<RankViewData> rankViewDatas;  // by place: index 0 is rank 1
    std::int32_t playerRank = 0;              // index of the player's entry in rankViewDatas
};

// The members of the board's JSON object, in the order they are written.
inline constexpr const char* kRankingEntriesMember = "0";
inline constexpr const char* kRankingPlayerRankMember = "1";

}  // namespace game::leaderboard
