/*
 * Builds the fixed text between the board's values once, from the member name constants.
 */
#include "leaderboard/ranking_json_form.h"

#include <fmt/format.h>

#include "leaderboard/rank_view_data.h"
#include "leaderboard/ranking_data.h"

namespace game::leaderboard {

const RankingJsonForm& RankingJsonForm::Get() {
    // Doubled braces are fmt's escape for one brace, so boardEntries becomes {"0":[. The leading
    // commas fix the member order: id, name, country, score.
    static const RankingJsonForm form{
        .boardEntries = fmt::format("{{\"{}\":[", kRankingEntriesMember),
        .boardPlayerRank = fmt::format("],\"{}\":", kRankingPlayerRankMember),
        .entryId = fmt::format("{{\"{}\":", kRankViewDataIdMember),
        .entryName = fmt::format(",\"{}\":", kRankViewDataNameMember),
        .entryCountry = fmt::format(",\"{}\":", kRankViewDataCountryMember),
        .entryScore = fmt::format(",\"{}\":", kRankViewDataScoreMember),
    };
    return form;
}

}  // namespace game::leaderboard
