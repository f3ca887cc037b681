#pragma once
// The board's stored text, written straight from the records instead of through a JSON tree: one
// compact line, byte for byte what the JSON library dumps for the board's tree with the members in
// their written order. Main thread only.
#include <string>

#include "leaderboard/rank_view_data.h"
#include "leaderboard/ranking_data.h"

namespace game::leaderboard {

// Appends {"id":…,"name":…,"country":<integer>,"score":…}.
void AppendRankViewDataJson(std::string& text, const RankViewData& entry);

std::string WriteRankingJson(const RankingData& board);

}  // namespace game::leaderboard
