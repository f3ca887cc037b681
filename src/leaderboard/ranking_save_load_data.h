#pragma once
// The leaderboard as the player sees it: the asset's generated entries and the player's own entry
// ("You"), ordered by place, with the player's place. It is stored whole as one compact JSON text
// under KeyUtils::RankingData (RankingData) and is created on the first load of the installation, then
// changed only by UpdatePlayerScore. Every user constructs its own RankingSaveLoadData, which loads the
// latest stored board at once and writes it whole after each change; two copies alive together do not see
// each other's saves. An update sorts and writes the whole board. Main thread only.
#include <cstdint>
#include <vector>

#include "leaderboard/rank_view_data.h"
#include "leaderboard/ranking_data.h"
#include "save/country.h"

namespace game::leaderboard {

class RankViewDatas;

class RankingSaveLoadData {
public:
    RankingSaveLoadData();

    // Uses the stored board unchanged, whatever the asset holds by now. With no board stored (a first
    // run, or the JSON literal null) builds the first board from the asset and saves it at once. A
    // stored text that cannot be used as a board is first kept under KeyUtils::RankingDataBackup, with
    // a warning, and then replaced the same way. Should the asset be missing (content must ship it),
    // the board holds the player alone and is not saved, so a repaired installation builds it whole.
    // A stored place whose entry is not the player's (the one with kPlayerId) follows the player's
    // entry instead, with a warning, and the board is saved so; a board with no such entry, or more
    // than one, cannot be used.
    void Load();
    void Save() const;

    // By place; after an update, the re-sorted list.
    const std::vector<RankViewData>& GetRankViewDatas() const { return rankingData.rankViewDatas; }
    // 0-based: the shown rank is one more.
    std::int32_t GetPlayerRank() const { return rankingData.playerRank; }
    std::int32_t GetPlayerScore() const { return PlayerEntry().score; }
    // The country of the player's entry, always Country::VN; the flag shown for the player is the
    // one chosen in PlayerCountryData.
    save::Country GetPlayerCountry() const { return PlayerEntry().country; }

    // Adds a finished run's kill count to the player's score, re-sorts the board (ArrangeByScore),
    // follows the player to its new place and saves. A tie with a higher score is won: the player
    // ends directly above every entry with its new score. The score only grows: a negative count adds
    // nothing, and the sum stops at the largest 32-bit value.
    void UpdatePlayerScore(std::int32_t value);

    // The first board: the asset's entries in descending order of score (as a well-made asset already
    // is) and the player's entry, score 0, at its place in that order: below every entry that scores
    // at least as much, so last for a well-made asset. Without an asset, the player alone.
    static RankingData FirstBoard(const RankViewDatas* asset);

private:
    const RankViewData& PlayerEntry() const {
        return rankingData.rankViewDatas[static_cast<std::size_t>(rankingData.playerRank)];
    }

    // Never empty: the player's entry is always at playerRank.
    RankingData rankingData;
};

}  // namespace game::leaderboard
