#pragma once
// Reads the board from its stored text in one pass, without a JSON tree, when the text is in the
// compact form that WriteRankingJson writes: which is every board the game has stored. Main thread only.
#include <optional>
#include <string_view>

#include "leaderboard/ranking_data.h"

namespace game::leaderboard {

// The board, when `text` is exactly in the written form (member order, no spaces, names of printable
// ASCII without escapes, integers without sign tricks) and every value fits: 32-bit ids, scores and
// place, countries that have a flag, the player's place on the board. None for any other text, valid
// JSON or not; JSON's full rules then decide what it holds.
std::optional<RankingData> ReadCompactRankingJson(std::string_view text);

}  // namespace game::leaderboard
