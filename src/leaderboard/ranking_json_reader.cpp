/*
 * Matches the stored text piece by piece against the literals of RankingJsonForm and reads the
 * values between them. ReadCompactRankingJson moves one Cursor through the opening literal, the
 * entries (TakeEntry, for as long as a comma follows) and the player's place, up to the last byte.
 * A failed step may leave the Cursor midway, so the first mismatch ends the whole read, and
 * ReadStoredBoard parses the text afresh.
 */
#include "leaderboard/ranking_json_reader.h"

#include <cstdint>
#include <limits>
#include <string>

#include "leaderboard/ranking_json_form.h"

namespace game::leaderboard {
namespace {

// The shortest entry of the written form, to size the list from the text's length.
constexpr std::size_t kShortestEntryBytes = sizeof(R"({"id":0,"name":"","country":0,"score":0})") - 1;
// The most digits a 32-bit integer has: a longer number is not one the writer wrote.
constexpr int kMaxDigits = std::numeric_limits<std::int32_t>::digits10 + 1;

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    bool Next(char c) const { return at_ < text_.size() && text_[at_] == c; }

    bool Take(std::string_view literal) {
        // at_ never exceeds the text's size, so substr cannot throw; near the end it gives a
        // shorter view, which does not match.
        if (text_.substr(at_, literal.size()) != literal) return false;
        at_ += literal.size();
        return true;
    }

    // JSON's integer grammar without its odd corners (-0), within 32 bits.
    bool TakeInt32(std::int32_t& value) {
        const bool negative = Take("-");
        // A zero ends the number: of 07 only the 0 is taken, and the next literal fails on the 7.
        if (Next('0') && !negative) {
            ++at_;
            value = 0;
            return true;
        }
        std::int64_t magnitude = 0;
        int digits = 0;
        for (; at_ < text_.size() && IsDigit(text_[at_]); ++at_, ++digits) {
            if (digits == 0 && text_[at_] == '0') return false;
            // Ten digits cannot overflow the 64-bit magnitude, so the range check below is exact:
            // 2147483648 passes only after a minus.
            if (digits == kMaxDigits) return false;
            magnitude = magnitude * 10 + (text_[at_] - '0');
        }
        if (digits == 0) return false;
        const std::int64_t signedValue = negative ? -magnitude : magnitude;
        if (signedValue < std::numeric_limits<std::int32_t>::min() ||
            signedValue > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        value = static_cast<std::int32_t>(signedValue);
        return true;
    }

    // A string of printable ASCII without escapes, which JSON reads as exactly its bytes.
    bool TakePlainString(std::string& value) {
        if (!Take("\"")) return false;
        const std::size_t start = at_;
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '"') {
                value.assign(text_.substr(start, at_ - start));
                ++at_;
                return true;
            }
            if (!RankingJsonForm::IsPlainStringByte(c)) return false;
        }
        return false;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool TakeEntry(Cursor& in, const RankingJsonForm& f, RankViewData& entry) {
    std::int32_t country = 0;
    // The country is checked before the cast below; a failure may leave the entry half filled, and
    // the caller drops the board.
    if (!in.Take(f.entryId) || !in.TakeInt32(entry.id) || !in.Take(f.entryName) ||
        !in.TakePlainString(entry.name) || !in.Take(f.entryCountry) || !in.TakeInt32(country) ||
        !save::IsCountryValue(country) || !in.Take(f.entryScore) || !in.TakeInt32(entry.score) ||
        !in.Take("}")) {
        return false;
    }
    entry.country = static_cast<save::Country>(country);
    return true;
}

}  // namespace

std::optional<RankingData> ReadCompactRankingJson(std::string_view text) {
    const RankingJsonForm& f = RankingJsonForm::Get();
    Cursor in(text);
    if (!in.Take(f.boardEntries)) return std::nullopt;
    RankingData board;
    // At 40 bytes an entry, a 400-byte text reserves 10, never fewer than a matching text holds.
    board.rankViewDatas.reserve(text.size() / kShortestEntryBytes);
    // Only a peek: the bracket is left for boardPlayerRank to match. An empty list gets past here
    // but fails the place check below.
    if (!in.Next(']')) {
        do {
            if (!TakeEntry(in, f, board.rankViewDatas.emplace_back())) return std::nullopt;
        } while (in.Take(","));
    }
    if (!in.Take(f.boardPlayerRank) || !in.TakeInt32(board.playerRank) || !in.Take("}") || !in.AtEnd())
        return std::nullopt;
    // UpdatePlayerScore and PlayerEntry index the list with this place unchecked.
    if (board.playerRank < 0 || static_cast<std::size_t>(board.playerRank) >= board.rankViewDatas.size())
        return std::nullopt;
    return board;
}

}  // namespace game::leaderboard
