#include "leaderboard/ranking_json_writer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "leaderboard/ranking_json_form.h"

namespace game::leaderboard {
namespace {

// A little more than an entry of the shipped board takes, so that one reservation holds the text.
constexpr std::size_t kReservedBytesPerEntry = 64;

void AppendInteger(std::string& text, std::int32_t value) {
    char digits[std::numeric_limits<std::int32_t>::digits10 + 2];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    text.append(digits, end);
}

void AppendString(std::string& text, const std::string& value) {
    if (std::all_of(value.begin(), value.end(), RankingJsonForm::IsPlainStringByte)) {
        text += '"';
        text += value;
        text += '"';
        return;
    }
    // Escapes and bytes beyond ASCII are rare in names: the library writes those, so that they come
    // out exactly as in its dumps (and invalid UTF-8 is refused the same way).
    text += nlohmann::json(value).dump();
}

}  // namespace

void AppendRankViewDataJson(std::string& text, const RankViewData& entry) {
    const RankingJsonForm& f = RankingJsonForm::Get();
    text += f.entryId;
    AppendInteger(text, entry.id);
    text += f.entryName;
    AppendString(text, entry.name);
    text += f.entryCountry;
    AppendInteger(text, static_cast<std::int32_t>(entry.country));
    text += f.entryScore;
    AppendInteger(text, entry.score);
    text += '}';
}

std::string WriteRankingJson(const RankingData& board) {
    const RankingJsonForm& f = RankingJsonForm::Get();
    std::string text;
    text.reserve((board.rankViewDatas.size() + 1) * kReservedBytesPerEntry);
    text += f.boardEntries;
    for (std::size_t i = 0; i < board.rankViewDatas.size(); ++i) {
        if (i > 0) text += ',';
        AppendRankViewDataJson(text, board.rankViewDatas[i]);
    }
    text += f.boardPlayerRank;
    AppendInteger(text, board.playerRank);
    text += '}';
    return text;
}

}  // namespace game::leaderboard
