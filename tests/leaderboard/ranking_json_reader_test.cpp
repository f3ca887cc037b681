#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "content/rank_datas.h"
#include "framework/load_resource_controller.h"
#include "leaderboard/rank_view_datas.h"
#include "leaderboard/ranking_json_reader.h"
#include "leaderboard/ranking_json_writer.h"
#include "leaderboard/ranking_save_load_data.h"
#include "platform/core/engine_reset.h"

namespace {

using game::leaderboard::RankingData;
using game::leaderboard::RankViewData;
using game::save::Country;

// Every board the game writes must come back through the quick reader: a text it declines still
// loads, but through the slower JSON library, so the loader's tests alone would not notice.
TEST(RankingJson, TheQuickReaderTakesBackWhatTheWriterWritesAndDeclinesOtherForms) {
    platform::ResetEngine();
    content::RegisterRankViewDatas();
    RankingData board = game::leaderboard::RankingSaveLoadData::FirstBoard(
        game::framework::LoadResourceController::GetRankViewDatas().get());
    ASSERT_EQ(board.rankViewDatas.size(), 5001u);
    board.rankViewDatas.front() = {INT_MIN, "", Country::GREENLAND, INT_MAX};
    board.playerRank = 5000;

    const auto read = game::leaderboard::ReadCompactRankingJson(game::leaderboard::WriteRankingJson(board));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->rankViewDatas, board.rankViewDatas);
    EXPECT_EQ(read->playerRank, board.playerRank);

    const RankingData escaped{{{5000, "Yo\"u", Country::VN, 0}}, 0};
    const RankingData beyondAscii{{{5000, "Zoë", Country::VN, 0}}, 0};
    for (const std::string& text : {
             game::leaderboard::WriteRankingJson(escaped),
             game::leaderboard::WriteRankingJson(beyondAscii),
             std::string(R"({"0":[{"id":-0,"name":"You","country":0,"score":0}],"1":0})"),
             std::string(R"({"0":[{"id":5000,"name":"You","country":0,"score":0}], "1":0})"),
             std::string(R"({"0":[{"id":5000,"name":"You","score":0,"country":0}],"1":0})"),
             std::string(R"({"0":[{"id":5000,"name":"You","country":0,"score":0}],"1":0})") + "\n",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(game::leaderboard::ReadCompactRankingJson(text).has_value());
    }
    platform::ResetEngine();
}

}  // namespace
