#include "leaderboard/rank_view_datas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "content/rank_datas.h"
#include "leaderboard/name_random.h"
#include "platform/core/random.h"
#include "support/log_capture.h"

namespace {

using game::leaderboard::RankViewData;
using game::leaderboard::RankViewDatas;
using game::save::Country;

// Fixed, so each run draws the same entries and a failure can be repeated.
constexpr std::uint64_t kSeed = 77;

std::vector<std::string> Names(const std::vector<RankViewData>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
}

TEST(NameRandom, MemberNamesFollowTheirValues) {
    using game::leaderboard::NameRandom;
    EXPECT_EQ(game::leaderboard::kNameRandomCount, 218);
    EXPECT_EQ(ToString(NameRandom::Aaron), "Aaron");
    EXPECT_EQ(static_cast<int>(NameRandom::Guy), 195);
    EXPECT_EQ(ToString(NameRandom::Guy), "Guy");
    // kDrawnNameCount is an exclusive bound: the value equal to it is a valid name, but the first
    // one that the draw leaves out.
    EXPECT_EQ(ToString(static_cast<NameRandom>(game::leaderboard::kDrawnNameCount)), "Andres");
    EXPECT_EQ(ToString(NameRandom::Antione), "Antione");
    EXPECT_EQ(static_cast<int>(NameRandom::Antione), game::leaderboard::kNameRandomCount - 1);
    // One past the last value and one before the first both give an empty text.
    EXPECT_EQ(ToString(static_cast<NameRandom>(game::leaderboard::kNameRandomCount)), "");
    EXPECT_EQ(ToString(static_cast<NameRandom>(-1)), "");
}

TEST(RankViewDatasGeneration, TheSameSeedMakesTheSameEntriesAndAnotherSeedOthers) {
    const auto first = content::GenerateRankViewDatas(kSeed);
    const auto again = content::GenerateRankViewDatas(kSeed);
    const auto other = content::GenerateRankViewDatas(kSeed + 1);
    EXPECT_EQ(first->rankViewDatas, again->rankViewDatas);
    EXPECT_NE(first->rankViewDatas, other->rankViewDatas);
}

TEST(RankViewDatasGeneration, CreateDataDrawsNamesCountriesAndScoresWithIdZero) {
    // CreateData takes no seed and draws from the shared generator, so that has to be seeded
    // first.
    platform::Random::Seed(kSeed);
    RankViewDatas datas;
    // If the new entries were appended, the size below would be 5003 instead of 5000.
    datas.rankViewDatas.resize(3);  // replaced, not appended to
    datas.CreateData();
    ASSERT_EQ(datas.rankViewDatas.size(), 5000u);
    std::set<std::string> drawable;
    for (int value = 0; value < game::leaderboard::kDrawnNameCount; ++value)
        drawable.emplace(ToString(static_cast<game::leaderboard::NameRandom>(value)));
    std::set<int> countries;
    int highScores = 0;
    for (const RankViewData& entry : datas.rankViewDatas) {
        EXPECT_EQ(entry.id, 0);
        EXPECT_TRUE(drawable.contains(entry.name)) << entry.name;
        countries.insert(static_cast<int>(entry.country));
        EXPECT_GE(entry.score, 0);
        EXPECT_LE(entry.score, RankViewDatas::kMaxScore);
        // The comparison adds 1 or 0, which counts the entries at 10000 or more.
        highScores += entry.score >= 10000;
    }
    // At this stage two countries occur; the full run tested below spreads the entries over 14.
    EXPECT_EQ(countries, (std::set<int>{0, 1}));
    // Drawn from the whole range, so most lie above the low bands.
    EXPECT_GT(highScores, 4000);
}

TEST(RankViewDatasGeneration, TheFullRunGivesDistinctIdsCountriesAndScoresInTheirIdBands) {
    const auto datas = content::GenerateRankViewDatas(kSeed);
    const auto& entries = datas->rankViewDatas;
    ASSERT_EQ(entries.size(), 5000u);
    EXPECT_THAT(datas->FindProblems(), ::testing::IsEmpty());

    std::set<int> ids;
    std::set<int> countries;
    std::set<std::string> names;
    std::map<std::string, int> bands;
    for (const RankViewData& entry : entries) {
        ids.insert(entry.id);
        countries.insert(static_cast<int>(entry.country));
        names.insert(entry.name);
        // The id decides the band: 599 is the last low id, 600 to 1499 are middle and 1500 starts
        // high. That gives 600, 900 and 3500 entries, together 5000.
        const char* band = entry.id < 600 ? "low" : entry.id < 1500 ? "middle" : "high";
        bands[band]++;
        const auto [lowest, highest] = entry.id < 600    ? std::pair{0, 499}
                                       : entry.id < 1500 ? std::pair{500, 9999}
                                                         : std::pair{10000, 100000};
        EXPECT_GE(entry.score, lowest) << entry.id;
        EXPECT_LE(entry.score, highest) << entry.id;
    }
    // 5000 distinct ids with 0 as the smallest and 4999 as the largest mean that each id in that
    // range occurs exactly once. The country checks below work the same way for 0..13.
    EXPECT_EQ(ids.size(), 5000u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 4999);
    EXPECT_EQ(*countries.begin(), 0);
    EXPECT_EQ(*countries.rbegin(), 13);
    EXPECT_EQ(countries.size(), 14u);
    EXPECT_EQ(bands, (std::map<std::string, int>{{"high", 3500}, {"low", 600}, {"middle", 900}}));
    // Andres has the value kDrawnNameCount and Antione the last value of all, so neither can be
    // drawn.
    for (const char* never : {"Andres", "Andrew", "Andy", "Angel", "Angelo", "Anibal", "Anthony", "Antione"})
        EXPECT_FALSE(names.contains(never)) << never;
}

TEST(RankViewDatasArrange, DescendingWithTiesInReverseOfTheirOrderBefore) {
    RankViewDatas datas;
    // The 9s stand as b, e and come out as e, b; the 5s stand as a, c, f and come out as f, c, a.
    // A plain stable sort would keep b before e and fail.
    datas.rankViewDatas = {{0, "a", Country::VN, 5}, {1, "b", Country::VN, 9}, {2, "c", Country::VN, 5},
                           {3, "d", Country::VN, 0}, {4, "e", Country::VN, 9}, {5, "f", Country::VN, 5}};
    datas.Arrange();
    EXPECT_THAT(Names(datas.rankViewDatas), ::testing::ElementsAre("e", "b", "f", "c", "a", "d"));

    RankViewDatas empty;
    empty.Arrange();
    EXPECT_TRUE(empty.rankViewDatas.empty());
}

TEST(RankViewDatasText, RoundTripsOneEntryPerLine) {
    RankViewDatas datas;
    // The text form does not enforce the generated ranges: a negative score and country 20 pass
    // through. The quotes are escaped, while the ë is written as it is.
    datas.rankViewDatas = {{7, "Bo", Country::JAPAN, 100000}, {3, "Zoë \"Z\"", Country::GREENLAND, -2}};
    const std::string text = datas.ToText();
    EXPECT_EQ(text,
              "{\"rankViewDatas\":[\n"
              "{\"id\":7,\"name\":\"Bo\",\"country\":13,\"score\":100000},\n"
              "{\"id\":3,\"name\":\"Zoë \\\"Z\\\"\",\"country\":20,\"score\":-2}\n"
              "]}\n");
    const auto read = RankViewDatas::FromText(text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->rankViewDatas, datas.rankViewDatas);
}

TEST(RankViewDatasText, AnUnusableTextGivesNoAssetAndAnError) {
    // A missing list makes the whole text unusable, unlike a missing member inside an entry.
    // Country 21 is one past GREENLAND, and 2147483648 is one more than a 32-bit score can hold,
    // so it must be refused instead of wrapping.
    for (const char* text :
         {"", "rankViewDatas", "[]", "{}", R"({"rankViewDatas":{}})", R"({"rankViewDatas":[1]})",
          R"({"rankViewDatas":[{"id":"1"}]})", R"({"rankViewDatas":[{"country":21}]})",
          R"({"rankViewDatas":[{"score":2147483648}]})", R"({"rankViewDatas":[{"name":5}]})"}) {
        testing_support::LogCapture log;
        EXPECT_EQ(RankViewDatas::FromText(text), nullptr) << text;
        EXPECT_THAT(log.AtLeast(spdlog::level::err), ::testing::SizeIs(1)) << text;
    }
    // Missing members read as a new entry has them.
    const auto sparse = RankViewDatas::FromText(R"({"rankViewDatas":[{"name":"Bo"}]})");
    ASSERT_NE(sparse, nullptr);
    EXPECT_EQ(sparse->rankViewDatas, (std::vector<RankViewData>{{0, "Bo", Country::VN, 0}}));
}

TEST(RankViewDatasProblems, NamesWhatTheGameWouldGetWrong) {
    const auto shipped = content::GenerateRankViewDatas(kSeed);
    struct Case {
        const char* fault;
        std::function<void(std::vector<RankViewData>&)> spoil;
        const char* expected;
    };
    // Each change breaks one rule of a well-formed list. Some sit just past a limit: id 5000
    // follows 4999, score 100001 follows 100000, and country 14 follows 13, the last one
    // generated.
    const std::vector<Case> cases = {
        {"short", [](auto& e) { e.pop_back(); }, "it holds 4999 entries, not 5000"},
        {"unordered", [](auto& e) { e[11].score = e[10].score + 1; },
         "entry 11 scores above the one before it"},
        {"repeated id", [](auto& e) { e[4].id = e[3].id; }, "entry 4 repeats the id"},
        {"player's id", [](auto& e) { e[0].id = game::leaderboard::kPlayerId; },
         "entry 0 has the id 5000, outside 0..4999"},
        {"player's name", [](auto& e) { e[2].name = "You"; }, "entry 2 is named \"You\""},
        {"no name", [](auto& e) { e[2].name.clear(); }, "entry 2 is named \"\""},
        {"high score", [](auto& e) { e[0].score = 100001; }, "entry 0 scores 100001, outside 0..100000"},
        {"late country", [](auto& e) { e[5].country = Country::PHILIPPINES; },
         "entry 5 has the country 14, which generated entries never have"},
    };
    for (const Case& c : cases) {
        // A copy, so the damage of one case does not carry over into the next.
        RankViewDatas spoilt = *shipped;
        c.spoil(spoilt.rankViewDatas);
        // One change may cause several problems and a message may go on after the expected words,
        // so the test looks for one message with this beginning.
        EXPECT_THAT(spoilt.FindProblems(), ::testing::Contains(::testing::StartsWith(c.expected))) << c.fault;
    }
}

}  // namespace
