#include "leaderboard/ranking_save_load_data.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <variant>

#include "framework/load_resource_controller.h"
#include "leaderboard/rank_view_datas.h"
#include "leaderboard/ranking_json_reader.h"
#include "leaderboard/ranking_json_writer.h"
#include "platform/core/json_text.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "save/key_utils.h"
#include "save/record_text.h"

namespace game::leaderboard {
namespace {

// The board a stored text holds. None with `unusable` empty when nothing is stored (the empty text
// or null); none with the reason in `unusable` when the text is there but is not a board. A text the
// game wrote is read in one quick pass; any other goes through the JSON library, whose rules decide.
std::optional<RankingData> ReadStoredBoard(const std::string& text, std::string& unusable) {
    if (text.empty()) return std::nullopt;
    if (auto board = ReadCompactRankingJson(text)) return board;
    const platform::JsonRead read = platform::ReadJsonText(text);
    const auto fail = [&unusable](std::string_view why) {
        unusable = why;
        return std::nullopt;
    };
    if (!read.ok()) return fail(read.error);
    const nlohmann::json& json = read.value;
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) return fail("it is not a JSON object");

    RankingData board;
    if (const auto entries = json.find(kRankingEntriesMember); entries != json.end()) {
        if (!entries->is_array()) return fail("its entries are not a list");
        board.rankViewDatas.reserve(entries->size());
        for (const nlohmann::json& object : *entries) {
            auto entry = ReadRankViewData(object);
            if (!entry) return fail("an entry does not fit");
            board.rankViewDatas.push_back(std::move(*entry));
        }
    }
    if (!save::RecordText::ReadMember(json, kRankingPlayerRankMember, board.playerRank))
        return fail("the player's place is not a 32-bit number");
    return board;
}

bool IsPlayers(const RankingData& board, std::int32_t place) {
    return place >= 0 && static_cast<std::size_t>(place) < board.rankViewDatas.size() &&
           board.rankViewDatas[static_cast<std::size_t>(place)].id == kPlayerId;
}

// Every accessor reads the player's entry at the stored place, so a damaged place would give the
// player's runs to another name: when the entry there is not the player's, the place follows the
// player's one entry, with a warning (true). None, or more than one, makes the board unusable.
std::optional<bool> MovePlaceToThePlayer(RankingData& board, std::string& unusable) {
    if (IsPlayers(board, board.playerRank)) return false;
    const auto isPlayer = [](const RankViewData& e) { return e.id == kPlayerId; };
    const auto found = std::find_if(board.rankViewDatas.begin(), board.rankViewDatas.end(), isPlayer);
    if (found == board.rankViewDatas.end() ||
        std::find_if(std::next(found), board.rankViewDatas.end(), isPlayer) != board.rankViewDatas.end()) {
        unusable = "the player's entry is not at the player's place, and no single entry is the player's";
        return std::nullopt;
    }
    const auto place = static_cast<std::int32_t>(found - board.rankViewDatas.begin());
    platform::LogWarning(
        "The stored leaderboard put the player at place {}, which is not the player's entry; "
        "the player's entry is at place {}, which the board keeps from now on",
        board.playerRank, place);
    board.playerRank = place;
    return true;
}

}  // namespace

RankingSaveLoadData::RankingSaveLoadData() {
    Load();
}

void RankingSaveLoadData::Load() {
    const auto stored = platform::PlayerPrefs::GetValue(save::KeyUtils::RankingData);
    const std::string* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    std::string unusable = stored && !text ? "it is not a text" : "";
    if (text) {
        if (auto board = ReadStoredBoard(*text, unusable)) {
            if (const std::optional<bool> moved = MovePlaceToThePlayer(*board, unusable)) {
                rankingData = std::move(*board);
                if (*moved) Save();
                return;
            }
        }
    }
    if (!unusable.empty())
        save::RecordText::BackUp(save::KeyUtils::RankingData, save::KeyUtils::RankingDataBackup, *stored, unusable);

    const auto asset = framework::LoadResourceController::GetRankViewDatas();
    rankingData = FirstBoard(asset.get());
    if (!asset) {
        // Not saved: once the asset is back, the next load builds the whole board.
        platform::LogError("The leaderboard asset {} is missing; the board holds the player alone",
                           framework::PathUtils::rankViewDatas);
        return;
    }
    Save();
}

void RankingSaveLoadData::Save() const {
    platform::PlayerPrefs::SetString(save::KeyUtils::RankingData, WriteRankingJson(rankingData));
}

void RankingSaveLoadData::UpdatePlayerScore(std::int32_t value) {
    auto& player = rankingData.rankViewDatas[static_cast<std::size_t>(rankingData.playerRank)];
    const std::int64_t sum = std::int64_t{player.score} + std::max(value, 0);
    player.score =
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    rankingData.playerRank = static_cast<std::int32_t>(
        ArrangeByScore(rankingData.rankViewDatas, static_cast<std::size_t>(rankingData.playerRank)));
    Save();
}

RankingData RankingSaveLoadData::FirstBoard(const RankViewDatas* asset) {
    RankingData board;
    if (asset) board.rankViewDatas = asset->rankViewDatas;
    std::stable_sort(board.rankViewDatas.begin(), board.rankViewDatas.end(),
                     [](const RankViewData& a, const RankViewData& b) { return a.score > b.score; });
    const RankViewData player{.id = kPlayerId, .name = kPlayerName, .country = save::Country::VN, .score = 0};
    const auto place =
        std::partition_point(board.rankViewDatas.begin(), board.rankViewDatas.end(),
                             [&player](const RankViewData& e) { return e.score >= player.score; });
    board.playerRank = static_cast<std::int32_t>(place - board.rankViewDatas.begin());
    board.rankViewDatas.insert(place, player);
    return board;
}

}  // namespace game::leaderboard
