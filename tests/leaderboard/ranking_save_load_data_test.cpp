#include "leaderboard/ranking_save_load_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "content/rank_datas.h"
#include "framework/load_resource_controller.h"
#include "leaderboard/rank_view_datas.h"
#include "platform/core/engine_reset.h"
#include "platform/storage/player_prefs.h"
#include "save/key_utils.h"
#include "save/player_country_data.h"
#include "support/log_capture.h"

namespace {

using game::leaderboard::RankingSaveLoadData;
using game::leaderboard::RankViewData;
using game::save::Country;
using game::save::KeyUtils;
using platform::PlayerPrefs;

constexpr std::int32_t kPlayerId = game::leaderboard::kPlayerId;
// Returned for a key that is not there, which keeps a missing value apart from a stored empty
// text.
constexpr const char* kAbsent = "<absent>";
// The player follows entries 0 to 4999, so the rank, which counts from 0, is 5000. It happens to
// equal the player's id.
const std::string kFirstBoardEnd = R"(,{"id":5000,"name":"You","country":0,"score":0}],"1":5000})";

// KOREA differs from the player's VN, so a mix-up of countries between entries shows up in
// comparisons.
RankViewData Entry(std::int32_t id, std::string name, std::int32_t score) {
    return {id, std::move(name), Country::KOREA, score};
}
RankViewData You(std::int32_t score) {
    return {kPlayerId, "You", Country::VN, score};
}

std::vector<std::string> Names(const std::vector<RankViewData>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
}

class RankingBoard : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetEngine();
        // Constructing a board needs the asset whenever nothing usable is stored, so it is
        // registered before any test body runs.
        content::RegisterRankViewDatas();
    }
    void TearDown() override { platform::ResetEngine(); }

    static std::vector<RankViewData> Shipped() {
        const auto asset = game::framework::LoadResourceController::GetRankViewDatas();
        // ADD_FAILURE records the failure and carries on; the ASSERT macros cannot be used in a
        // function that returns a value. The caller then gets an empty list.
        if (!asset) ADD_FAILURE() << "the shipped leaderboard asset is missing";
        return asset ? asset->rankViewDatas : std::vector<RankViewData>{};
    }
    static std::string Stored(const char* key = KeyUtils::RankingData) {
        return PlayerPrefs::GetString(key, kAbsent);
    }
    // The board as a JSON tree, built by hand rather than through the loader.
    static nlohmann::ordered_json Tree(const std::vector<RankViewData>& entries, std::int32_t playerRank) {
        // ordered_json keeps members in the order they are inserted. The plain json type would
        // sort them, with country before id, and its dump would not match the stored text.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const RankViewData& e : entries)
            list.push_back({{"id", e.id},
                            {"name", e.name},
                            {"country", static_cast<int>(e.country)},
                            {"score", e.score}});
        return nlohmann::ordered_json{{"0", list}, {"1", playerRank}};
    }
    // With spaces the loader would not write.
    static void StoreBoard(const std::vector<RankViewData>& entries, std::int32_t playerRank) {
        // An indent of 1 adds line breaks and spaces. A board that the loader rewrote would lose
        // them, so comparing the text afterwards shows whether it was saved again.
        PlayerPrefs::SetString(KeyUtils::RankingData, Tree(entries, playerRank).dump(1));
    }
};

TEST_F(RankingBoard, AFirstLoadAppendsThePlayerLastToTheAssetAndSavesAtOnce) {
    const std::vector<RankViewData> shipped = Shipped();
    ASSERT_EQ(shipped.size(), 5000u);
    // Each of these states counts as having no board yet, so there is nothing to back up and no
    // warning is due.
    for (const std::optional<std::string>& stored :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"null"}}) {
        SCOPED_TRACE(stored.value_or(kAbsent));
        // Without a new store, the board saved in the previous round would be loaded and the
        // first-load path would not run.
        PlayerPrefs::UseMemoryStore();
        if (stored) PlayerPrefs::SetString(KeyUtils::RankingData, *stored);
        testing_support::LogCapture log;

        // Construction alone loads, builds and saves; no call to Save() follows before the stored
        // text is checked.
        const RankingSaveLoadData board;
        ASSERT_EQ(board.GetRankViewDatas().size(), 5001u);
        EXPECT_TRUE(std::equal(shipped.begin(), shipped.end(), board.GetRankViewDatas().begin()));
        EXPECT_EQ(board.GetRankViewDatas().back(), You(0));
        EXPECT_EQ(board.GetPlayerRank(), 5000);
        EXPECT_EQ(board.GetPlayerScore(), 0);
        EXPECT_EQ(board.GetPlayerCountry(), Country::VN);

        const std::string text = Stored();
        EXPECT_THAT(text, ::testing::StartsWith(R"({"0":[{"id":)"));
        EXPECT_THAT(text, ::testing::EndsWith(kFirstBoardEnd));
        EXPECT_EQ(Stored(KeyUtils::RankingDataBackup), kAbsent);
        EXPECT_THAT(log.AtLeast(spdlog::level::warn), ::testing::IsEmpty());
    }
}

TEST_F(RankingBoard, AStoredBoardIsUsedUnchangedWhateverTheAssetHolds) {
    // Three entries instead of 5001, none of them taken from the asset: a stored board is not
    // topped up or compared with it. The player stands at index 1, which is the rank passed below.
    const std::vector<RankViewData> entries = {Entry(4, "Bo", 70), You(12), Entry(9, "Zoë", 3)};
    StoreBoard(entries, 1);
    const std::string text = Stored();

    const RankingSaveLoadData board;
    EXPECT_EQ(board.GetRankViewDatas(), entries);
    EXPECT_EQ(board.GetPlayerRank(), 1);
    EXPECT_EQ(board.GetPlayerScore(), 12);
    EXPECT_EQ(Stored(), text);  // not rewritten

    // Members an entry lacks read as a new entry has them; unknown members are ignored.
    PlayerPrefs::SetString(KeyUtils::RankingData,
                           R"({"0":[{"name":"Bo","x":1},{"id":5000,"score":4}],"1":1,"2":0})");
    // The player's entry has no name here and gets an empty one, not "You". It is accepted because
    // the entry at place 1 has the id 5000.
    const RankingSaveLoadData sparse;
    EXPECT_EQ(sparse.GetRankViewDatas(),
              (std::vector<RankViewData>{{0, "Bo", Country::VN, 0}, {kPlayerId, "", Country::VN, 4}}));
    EXPECT_EQ(sparse.GetPlayerScore(), 4);
}

TEST_F(RankingBoard, AnUnusableStoredBoardIsBackedUpBeforeANewBoardReplacesIt) {
    const std::string firstBoard = [] {
        PlayerPrefs::UseMemoryStore();
        RankingSaveLoadData();
        return PlayerPrefs::GetString(KeyUtils::RankingData);
    }();
    for (const std::string& text : std::initializer_list<std::string>{
             "not json",
             firstBoard + '\0' + "and more",
             R"({"0":[{"id":5000,"name":"You","country":0,"score":120}],"1":0)",  // cut short
             "[]",
             "5001",
             "{}",  // no entries, so no player at place 0
             R"({"0":[],"1":0})",
             R"({"0":{},"1":0})",
             R"({"0":[{"id":4,"name":"Bo","country":0,"score":120}],"1":0})",  // nobody is the player
             R"({"0":[{"id":5000,"name":"You","country":0,"score":120},{"id":5000,"score":1}],"1":7})",
             R"({"0":[{"id":5000,"name":"You","country":0,"score":120}],"1":"0"})",
             R"({"0":[{"id":5000,"name":"You","country":0,"score":120}],"1":4294967296})",
             R"({"0":[{"id":5000,"name":"You","country":0,"score":"120"}],"1":0})",
             R"({"0":[{"id":5000,"name":"You","country":21,"score":120}],"1":0})",
             R"({"0":[{"id":5000,"name":["You"],"country":0,"score":120}],"1":0})",
             R"({"0":[7],"1":0})",
         }) {
        SCOPED_TRACE(text);
        PlayerPrefs::UseMemoryStore();
        PlayerPrefs::SetString(KeyUtils::RankingData, text);
        testing_support::LogCapture log;

        const RankingSaveLoadData board;
        EXPECT_EQ(Stored(KeyUtils::RankingDataBackup), text);
        const auto warnings = log.AtLeast(spdlog::level::warn);
        ASSERT_THAT(warnings, ::testing::SizeIs(1));
        EXPECT_THAT(warnings[0], ::testing::HasSubstr(KeyUtils::RankingDataBackup));
        EXPECT_EQ(board.GetPlayerRank(), 5000);
        EXPECT_EQ(board.GetRankViewDatas().size(), 5001u);
        EXPECT_EQ(Stored(), firstBoard);
    }
}

// A damaged place never hands the player's score to another name: the place follows the player's entry.
TEST_F(RankingBoard, APlaceThatIsNotThePlayersFollowsThePlayersEntry) {
    const std::vector<RankViewData> entries = {Entry(4, "Bo", 70), You(12), Entry(9, "Zoë", 3)};
    for (const std::int32_t storedPlace : {0, 2, 3, -1, 5000}) {
        SCOPED_TRACE(storedPlace);
        PlayerPrefs::UseMemoryStore();
        StoreBoard(entries, storedPlace);
        testing_support::LogCapture log;

        RankingSaveLoadData board;
        EXPECT_THAT(log.AtLeast(spdlog::level::warn), ::testing::SizeIs(1));
        EXPECT_EQ(board.GetPlayerRank(), 1);
        EXPECT_EQ(board.GetPlayerScore(), 12);
        EXPECT_EQ(Stored(KeyUtils::RankingDataBackup), kAbsent);
        board.UpdatePlayerScore(60);
        EXPECT_EQ(board.GetRankViewDatas()[1], Entry(4, "Bo", 70)) << "Bo's score is Bo's";
        EXPECT_EQ(RankingSaveLoadData().GetPlayerScore(), 72);
    }
}

// Texts close to the compact form the game writes, and what the loader makes of them: JSON's own rules
// decide (the last of repeated members counts, whitespace and a byte-order mark are allowed, -0 is 0).
TEST_F(RankingBoard, TextsNearTheCompactFormGetJsonsAnswers) {
    const std::string firstBoard = [] {
        PlayerPrefs::UseMemoryStore();
        RankingSaveLoadData();
        return PlayerPrefs::GetString(KeyUtils::RankingData);
    }();
    const std::string you = R"({"id":5000,"name":"You","country":0,"score":7})";
    struct Case {
        std::string text;
        std::optional<std::vector<RankViewData>> board;  // none: unusable, backed up and replaced
        std::int32_t rank = 0;
    };
    const std::vector<Case> cases = {
        {R"({"0":[)" + you + R"(],"1":0})", std::vector{You(7)}},
        {" \t\r\n"
         R"({ "0" : [ )" +
             you +
             R"( ] , "1" : 0 })"
             "\n",
         std::vector{You(7)}},
        {"\xEF\xBB\xBF"
         R"({"0":[)" +
             you + R"(],"1":0})",
         std::vector{You(7)}},
        {R"({"0":[{"id":-0,"name":"B","country":0,"score":7},)" + you + R"(],"1":1})",
         std::vector{RankViewData{0, "B", Country::VN, 7}, You(7)}, 1},
        {R"({"0":[{"id":2147483647,"name":"B","country":20,"score":-2147483648},)" + you + R"(],"1":1})",
         std::vector{RankViewData{INT_MAX, "B", Country::GREENLAND, INT_MIN}, You(7)}, 1},
        {R"({"1":0,"0":[{"score":7,"country":0,"name":"You","id":5000}]})", std::vector{You(7)}},
        {R"({"0":[{"id":5000,"name":"You","country":0,"score":"7","score":7}],"1":9,"1":0})",
         std::vector{You(7)}},
        {R"({"0":7,"0":[)" + you + R"(],"1":0})", std::vector{You(7)}},
        {R"({"0":[)" + you + R"(],"1":0,"0":[{"id":5000,"name":"Yo\u00fc\n\"","country":0,"score":8}]})",
         std::vector{RankViewData{kPlayerId, "Yo\u00fc\n\"", Country::VN, 8}}},
        {R"({"0":[{"id":5000,"name":"Z\u00c3\u00aboé\ud83d\ude00","country":0,"score":7}],"1":0})",
         std::vector{RankViewData{kPlayerId, "Z\u00c3\u00aboé😀", Country::VN, 7}}},
        {R"({"0":[{"id":5000,"name":"You","country":0,"score":7,"x":{"0":[],"1":-1,"id":"no"}}],"1":0})",
         std::vector{You(7)}},
        {R"({"0":[)" + you + R"(],"1":0} )", std::vector{You(7)}},
        {R"({"0":[)" + you + R"(],"1":0}x)", std::nullopt},
        {R"({"0":[)" + you + R"(],"1":0}{})", std::nullopt},
        {R"({"0":[)" + you + R"(],"1":00})", std::nullopt},
        {R"({"0":[)" + you + R"(],"1":0.0})", std::nullopt},
        {R"({"0":[)" + you + R"(],"1":0e0})", std::nullopt},
        {R"({"0":[{"id":2147483648,"name":"You","country":0,"score":7}],"1":0})", std::nullopt},
        {R"({"0":[{"id":-2147483649,"name":"You","country":0,"score":7}],"1":0})", std::nullopt},
        {R"({"0":[{"id":5000,"name":"You","country":0,"score":99999999999999999999}],"1":0})", std::nullopt},
        {R"({"0":[{"id":5000,"name":"You","country":-1,"score":7}],"1":0})", std::nullopt},
        {R"({"0":[{"id":5000,"name":"Y)"
         "\t"
         R"(u","country":0,"score":7}],"1":0})",
         std::nullopt},
        {R"({"0":[{"id":5000,"name":"Y)"
         "\xC3"
         R"(u","country":0,"score":7}],"1":0})",
         std::nullopt},
        {R"({"0":[{"id":5000,"name":"Y\ud800u","country":0,"score":7}],"1":0})", std::nullopt},
        {R"({"0":[{"id":5000,"name":"Y\x","country":0,"score":7}],"1":0})", std::nullopt},
        {R"({"0":[{"id":5000,"name":"You","country":0,"score":7},],"1":0})", std::nullopt},
        {R"({"0":[{"id":5000,"name":"You","country":0,"score":7}],"1":0,})", std::nullopt},
        {R"({"0":[{"id":5000,"name":null,"country":0,"score":7}],"1":0})", std::nullopt},
        {R"({"0":[{"id":5000,"name":"You","country":0,"score":true}],"1":0})", std::nullopt},
        {R"({"0":[)" + you + R"(],"1":0)", std::nullopt},
        {R"({"0":[)" + you + R"(,"1":0})", std::nullopt},
        {R"({"0":[)" + you + R"(],"0":[],"1":0})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefs::UseMemoryStore();
        PlayerPrefs::SetString(KeyUtils::RankingData, c.text);

        const RankingSaveLoadData board;
        if (c.board) {
            EXPECT_EQ(board.GetRankViewDatas(), *c.board);
            EXPECT_EQ(board.GetPlayerRank(), c.rank);
            EXPECT_EQ(Stored(), c.text);
            EXPECT_EQ(Stored(KeyUtils::RankingDataBackup), kAbsent);
        } else {
            EXPECT_EQ(Stored(KeyUtils::RankingDataBackup), c.text);
            EXPECT_EQ(Stored(), firstBoard);
        }
    }
}

// The compact text is exactly what the JSON library's tree of the board dumps, names needing escapes
// or outside ASCII included, and a real board reads back the same from its compact text as from an
// indented one.
TEST_F(RankingBoard, TheStoredTextIsTheBoardsTreeDumpedAndReadsBackTheSame) {
    {
        RankingSaveLoadData board;
        // The updates move the player up from the last place and turn ties around, so the text
        // compared is that of a reordered board. The score ends at 4035.
        for (std::int32_t kills : {0, 35, 4000, 0}) board.UpdatePlayerScore(kills);
        EXPECT_EQ(Stored(), Tree(board.GetRankViewDatas(), board.GetPlayerRank()).dump());

        const std::string compact = Stored();
        // Each constructor reads the key at once, so the order matters: the indented text is
        // stored and loaded before the compact one is put back and loaded.
        PlayerPrefs::SetString(KeyUtils::RankingData,
                               Tree(board.GetRankViewDatas(), board.GetPlayerRank()).dump(2));
        const RankingSaveLoadData indented;
        PlayerPrefs::SetString(KeyUtils::RankingData, compact);
        const RankingSaveLoadData fromCompact;
        EXPECT_EQ(fromCompact.GetRankViewDatas(), board.GetRankViewDatas());
        EXPECT_EQ(fromCompact.GetRankViewDatas(), indented.GetRankViewDatas());
        EXPECT_EQ(fromCompact.GetPlayerRank(), indented.GetPlayerRank());
    }
    // The NUL is added as a single char because a plain literal would end there. The scores are
    // out of order on purpose: loading has to keep the stored order and not sort.
    const std::vector<RankViewData> odd = {
        {1, "quote\" back\\slash /", Country::EN, 3},
        {2, std::string("tab\t nl\n cr\r bs\b ff\f nul") + '\0' + "\x01\x1f\x7f", Country::USA, 2},
        {3, "Zoë 名前 😀", Country::JAPAN, -1},
        {4, "", Country::GREENLAND, INT_MIN},
        You(INT_MAX),
    };
    StoreBoard(odd, 4);
    const RankingSaveLoadData board;
    ASSERT_EQ(board.GetRankViewDatas(), odd);
    // The board was stored with spaces; Save() writes the same content in the compact form.
    board.Save();
    EXPECT_EQ(Stored(), Tree(odd, 4).dump());
    const RankingSaveLoadData again;
    EXPECT_EQ(again.GetRankViewDatas(), odd);
}

// A number where the board's text belongs is kept as the number it is, not silently replaced.
TEST_F(RankingBoard, AStoredNumberIsBackedUpAsItIs) {
    // The smallest 32-bit value, written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied. It is read back with GetInt, so the backup has to keep the
    // number and not its text.
    PlayerPrefs::SetInt(KeyUtils::RankingData, -2147483647 - 1);
    testing_support::LogCapture log;
    const RankingSaveLoadData board;
    EXPECT_EQ(PlayerPrefs::GetInt(KeyUtils::RankingDataBackup, 0), -2147483647 - 1);
    EXPECT_THAT(log.AtLeast(spdlog::level::warn),
                ::testing::ElementsAre(::testing::HasSubstr(KeyUtils::RankingDataBackup)));
    EXPECT_EQ(board.GetRankViewDatas().size(), 5001u);
}

TEST_F(RankingBoard, ASecondUnusableBoardReplacesTheBackupAndSaysSo) {
    // There is room for one backup, so the older one is lost, and the warning has to mention it.
    PlayerPrefs::SetString(KeyUtils::RankingDataBackup, "older");
    PlayerPrefs::SetString(KeyUtils::RankingData, "newer");
    testing_support::LogCapture log;
    RankingSaveLoadData();
    EXPECT_EQ(Stored(KeyUtils::RankingDataBackup), "newer");
    EXPECT_THAT(log.AtLeast(spdlog::level::warn),
                ::testing::ElementsAre(::testing::HasSubstr("replacing an older backup")));
}

TEST_F(RankingBoard, TheFirstBoardPlacesThePlayerWhereTheSortedOrderPutsIt) {
    struct Case {
        const char* name;
        std::optional<std::vector<RankViewData>> asset;  // none: no asset
        std::vector<std::string> expected;
        std::int32_t rank;
    };
    // The player starts with 0 and goes below others with 0 but above negative scores. In
    // Unsorted, the scores 3, 7, 3, 0 become b, a, c, d: equal entries keep their order here,
    // unlike in a score update. You comes after d, at index 4.
    const std::vector<Case> cases = {
        {"WellMade",
         std::vector{Entry(1, "a", 9), Entry(0, "b", 4), Entry(2, "c", 0)},
         {"a", "b", "c", "You"},
         3},
        {"Short", std::vector{Entry(0, "a", 9)}, {"a", "You"}, 1},
        {"Unsorted",
         std::vector{Entry(0, "a", 3), Entry(1, "b", 7), Entry(2, "c", 3), Entry(3, "d", 0)},
         {"b", "a", "c", "d", "You"},
         4},
        {"NegativeScore", std::vector{Entry(0, "a", 5), Entry(1, "b", -1)}, {"a", "You", "b"}, 1},
        {"Empty", std::vector<RankViewData>{}, {"You"}, 0},
        {"Missing", std::nullopt, {"You"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<game::leaderboard::RankViewDatas> asset;
        if (c.asset) asset.emplace().rankViewDatas = *c.asset;
        // Called directly with a pointer, null when there is no asset, so PlayerPrefs plays no
        // part. The player is then alone at place 0.
        const game::leaderboard::RankingData board =
            RankingSaveLoadData::FirstBoard(asset ? &*asset : nullptr);
        EXPECT_THAT(Names(board.rankViewDatas), ::testing::ElementsAreArray(c.expected));
        EXPECT_EQ(board.playerRank, c.rank);
        // The rank must be a valid index that leads to the player's own entry, even when others
        // stand below it.
        EXPECT_EQ(board.rankViewDatas[static_cast<std::size_t>(board.playerRank)], You(0));
    }
}

TEST_F(RankingBoard, AScoreUpdateMovesThePlayerAndFlipsEveryTie) {
    struct Case {
        const char* name;
        std::vector<RankViewData> before;
        std::int32_t playerRank;
        std::int32_t value;
        std::vector<std::string> after;
        std::int32_t rank;
        std::int32_t score;
    };
    // Each update sorts by falling score and reverses ties. In the first case the player goes from
    // 0 to 30 and joins b and c, which stand as b, c, You and come out as You, c, b below a: rank
    // 1. In OtherTiesFlipToo, 3 + 6 = 9 turns a, b, You into You, b, a, and c, d into d, c as
    // well. A value of -20 leaves the score at 10. INT_MAX - 5 plus 100 would overflow, so the
    // score stops at INT_MAX.
    const std::vector<Case> cases = {
        {"APositiveScoreWinsTheTie",
         {Entry(0, "a", 50), Entry(1, "b", 30), Entry(2, "c", 30), Entry(3, "d", 10), You(0)},
         4,
         30,
         {"a", "You", "c", "b", "d"},
         1,
         30},
        {"ZeroJoinsTheTopOfItsTie",
         {Entry(0, "a", 10), Entry(1, "b", 0), Entry(2, "c", 0), You(0)},
         3,
         0,
         {"a", "You", "c", "b"},
         1,
         0},
        {"ZeroAgainFlipsTheTieBack",
         {Entry(0, "a", 10), You(0), Entry(2, "c", 0), Entry(1, "b", 0)},
         1,
         0,
         {"a", "b", "c", "You"},
         3,
         0},
        {"OtherTiesFlipToo",
         {Entry(0, "a", 9), Entry(1, "b", 9), You(3), Entry(2, "c", 1), Entry(3, "d", 1)},
         2,
         6,
         {"You", "b", "a", "d", "c"},
         0,
         9},
        {"PastEveryone", {Entry(0, "a", 50), Entry(1, "b", 30), You(0)}, 2, 100, {"You", "a", "b"}, 0, 100},
        {"ANegativeCountAddsNothing",
         {Entry(0, "a", 50), You(10), Entry(1, "b", 5)},
         1,
         -20,
         {"a", "You", "b"},
         1,
         10},
        {"TheScoreStopsAtTheLargest", {You(INT_MAX - 5), Entry(0, "a", 0)}, 0, 100, {"You", "a"}, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::UseMemoryStore();
        StoreBoard(c.before, c.playerRank);

        RankingSaveLoadData board;
        board.UpdatePlayerScore(c.value);
        EXPECT_THAT(Names(board.GetRankViewDatas()), ::testing::ElementsAreArray(c.after));
        EXPECT_EQ(board.GetPlayerRank(), c.rank);
        EXPECT_EQ(board.GetPlayerScore(), c.score);
        EXPECT_EQ(board.GetRankViewDatas()[static_cast<std::size_t>(c.rank)].id, kPlayerId);

        // A second object loads what the update stored, which shows that UpdatePlayerScore saves
        // without a separate Save().
        const RankingSaveLoadData saved;
        EXPECT_EQ(saved.GetRankViewDatas(), board.GetRankViewDatas());
        EXPECT_EQ(saved.GetPlayerRank(), c.rank);
    }
}

TEST_F(RankingBoard, ThePlayerClimbsTheShippedBoardAndNeverLosesAPlace) {
    RankingSaveLoadData board;
    // Reads the board anew on each call, so it follows the updates. The number of entries with a
    // higher score equals the player's index when the player leads its tie.
    const auto countAbove = [&board](std::int32_t score) {
        return std::count_if(board.GetRankViewDatas().begin(), board.GetRankViewDatas().end(),
                             [score](const RankViewData& e) { return e.score > score; });
    };

    // A first run without kills lifts the player to the top of the entries that also score 0.
    board.UpdatePlayerScore(0);
    // The first board puts the player last among the zeros, and the reversal of ties in this
    // update brings it to their front.
    EXPECT_EQ(board.GetPlayerRank(), countAbove(0));
    EXPECT_LT(board.GetPlayerRank(), 5000) << "the shipped asset is expected to hold scores of 0";

    std::int32_t score = 0;
    // The total climbs through 5, 455, 9955, 9956 and 51956 to 100000. That is the highest score a
    // generated entry can have, and the player leads a tie, so the climb must end at place 0.
    for (std::int32_t kills : {5, 450, 9500, 1, 42000, 48044}) {
        SCOPED_TRACE(kills);
        const std::int32_t before = board.GetPlayerRank();
        board.UpdatePlayerScore(kills);
        score += kills;
        const auto& entries = board.GetRankViewDatas();
        const auto rank = static_cast<std::size_t>(board.GetPlayerRank());
        ASSERT_EQ(entries.size(), 5001u);
        // The strict comparison lets neighbours with equal scores pass.
        EXPECT_TRUE(
            std::is_sorted(entries.begin(), entries.end(),
                           [](const RankViewData& a, const RankViewData& b) { return a.score > b.score; }));
        EXPECT_EQ(
            std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.id == kPlayerId; }),
            1);
        EXPECT_EQ(entries[rank], You(score));
        // Directly below everyone who scores more and above everyone else.
        EXPECT_EQ(board.GetPlayerRank(), countAbove(score));
        // At place 0 nobody stands above, and index rank - 1 would wrap around, as rank is
        // unsigned. The check below guards the last place in the same way.
        if (rank > 0) {
            EXPECT_GT(entries[rank - 1].score, score);
        }
        if (rank + 1 < entries.size()) {
            EXPECT_LE(entries[rank + 1].score, score);
        }
        // The score does not fall and the player leads its tie after each update, so the index can
        // stay or shrink but not grow.
        EXPECT_LE(board.GetPlayerRank(), before);
    }
    EXPECT_GE(score, game::leaderboard::RankViewDatas::kMaxScore);
    EXPECT_EQ(board.GetPlayerRank(), 0);
}

TEST_F(RankingBoard, TheStoredTextRoundTripsInItsCompactForm) {
    {
        RankingSaveLoadData board;
        board.UpdatePlayerScore(777);
        // Adds no points but sorts and saves again, so the text examined below comes from a second
        // update.
        board.UpdatePlayerScore(0);
    }
    // The country saved here belongs to other data. The player's entry on the board must keep VN,
    // which the checks below confirm.
    game::save::PlayerCountryData().SetCountry(Country::GERMANY);
    const std::string text = Stored();
    const RankingSaveLoadData loaded;
    // Saving a board that has just been loaded must give the same text, so repeated loading and
    // saving changes nothing.
    loaded.Save();
    EXPECT_EQ(Stored(), text);
    EXPECT_EQ(loaded.GetPlayerScore(), 777);
    EXPECT_EQ(loaded.GetPlayerCountry(), Country::VN);

    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> members;
    // ordered_json lists members in the order of the text, so this checks that "0" is written
    // before "1" and that nothing else is stored.
    for (const auto& [key, value] : json.items()) members.push_back(key);
    EXPECT_THAT(members, ::testing::ElementsAre("0", "1"));
    EXPECT_EQ(json["1"], loaded.GetPlayerRank());
    const auto& player = json["0"][static_cast<std::size_t>(loaded.GetPlayerRank())];
    EXPECT_EQ(player.dump(), R"({"id":5000,"name":"You","country":0,"score":777})");
    // Covers the names as well as the layout, so it holds as long as no shipped name contains a
    // space.
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);
}

}  // namespace
