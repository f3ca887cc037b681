#pragma once
// The written form of the board's text, shared by its writer and its quick reader: the fixed text
// between the values, and which bytes of a name need no escape. Main thread only.
#include <string>

namespace game::leaderboard {

struct RankingJsonForm {
    std::string boardEntries;     // {"0":[
    std::string boardPlayerRank;  // ],"1":
    std::string entryId;          // {"id":
    std::string entryName;        // ,"name":
    std::string entryCountry;     // ,"country":
    std::string entryScore;       // ,"score":

    static const RankingJsonForm& Get();

    // Printable ASCII other than the quote and the backslash: what JSON keeps as it is inside a
    // string and the JSON library writes without an escape.
    static constexpr bool IsPlainStringByte(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }
};

}  // namespace game::leaderboard
