// The leaderboard from any stored text, then a finished run's score added to it.
#include "leaderboard/ranking_save_load_data.h"
#include "save/key_utils.h"
#include "stored_record.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StoreRecordText(game::save::KeyUtils::RankingData, data, size);
    game::leaderboard::RankingSaveLoadData board;
    board.UpdatePlayerScore(1);
    // The player's place is still on the board.
    const auto& entries = board.GetRankViewDatas();
    if (board.GetPlayerRank() < 0 || static_cast<std::size_t>(board.GetPlayerRank()) >= entries.size())
        __builtin_trap();
    board.GetPlayerScore();
    return 0;
}
