#include "leaderboard/rank_view_datas.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>

#include "leaderboard/name_random.h"
#include "leaderboard/ranking_json_writer.h"
#include "platform/core/json_text.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace game::leaderboard {
namespace {

constexpr const char* kEntriesMember = "rankViewDatas";

// The first draw of a country, which CreateCountry then replaces, picks from this many.
constexpr std::int32_t kFirstCountryDrawCount = 2;

// Scores by id: ids below `idEnd` (and not in an earlier band) score in [minScore, endScore).
struct ScoreBand {
    // Exclusive, like endScore: id 599 scores 0..499, while id 600 falls in the next band and
    // scores 500..9999.
    std::int32_t idEnd;
    std::int32_t minScore;
    std::int32_t endScore;
};
// Bands must stay in ascending order of idEnd, because the first match wins. The last one is
// open-ended so that every generated id finds a band.
constexpr std::array<ScoreBand, 3> kScoreBands{{
    {600, 0, 500},
    {1500, 500, 10000},
    {std::numeric_limits<std::int32_t>::max(), 10000, RankViewDatas::kMaxScore + 1},
}};

std::int32_t DrawScore(std::int32_t id) {
    // The result is dereferenced unchecked, which relies on the open-ended last band.
    const auto band = std::find_if(kScoreBands.begin(), kScoreBands.end(),
                                   [id](const ScoreBand& b) { return id < b.idEnd; });
    return platform::Random::Range(band->minScore, band->endScore);
}

}  // namespace

void RankViewDatas::CreateData() {
    rankViewDatas.clear();
    rankViewDatas.reserve(kEntryCount);
    for (std::int32_t i = 0; i < kEntryCount; ++i) {
        RankViewData entry;
        // Drawn in this order so that a seed always yields the same entries.
        entry.country = static_cast<save::Country>(platform::Random::Range(0, kFirstCountryDrawCount));
        entry.name =
            std::string(ToString(static_cast<NameRandom>(platform::Random::Range(0, kDrawnNameCount))));
        // CreateScore replaces this value, but the draw still advances the random sequence;
        // dropping it would change every later entry for the same seed.
        entry.score = platform::Random::Range(0, kMaxScore + 1);
        rankViewDatas.push_back(std::move(entry));
    }
}

void RankViewDatas::CreateId() {
    for (std::size_t i = 0; i < rankViewDatas.size(); ++i) rankViewDatas[i].id = static_cast<std::int32_t>(i);
}

void RankViewDatas::CreateCountry() {
    for (RankViewData& entry : rankViewDatas)
        entry.country = static_cast<save::Country>(platform::Random::Range(0, kGeneratedCountryCount));
}

void RankViewDatas::CreateScore() {
    // Needs CreateId first: with all ids still 0, every entry would score in the lowest band.
    for (RankViewData& entry : rankViewDatas) entry.score = DrawScore(entry.id);
}

void RankViewDatas::Arrange() {
    // ArrangeByScore requires an index that exists, so an empty list is skipped. No entry needs
    // following here, so 0 is arbitrary and the returned place is ignored.
    if (!rankViewDatas.empty()) ArrangeByScore(rankViewDatas, 0);
}

std::vector<std::string> RankViewDatas::FindProblems() const {
    std::vector<std::string> problems;
    if (rankViewDatas.size() != static_cast<std::size_t>(kEntryCount))
        problems.push_back(fmt::format("it holds {} entries, not {}", rankViewDatas.size(), kEntryCount));
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < rankViewDatas.size(); ++i) {
        const RankViewData& entry = rankViewDatas[i];
        // Equal neighbours are accepted; only a rise in score breaks the order.
        if (i > 0 && entry.score > rankViewDatas[i - 1].score)
            problems.push_back(fmt::format("entry {} scores above the one before it", i));
        // An id outside the range is reported once and kept out of the set, so it is never also
        // reported as a repeat.
        if (entry.id < 0 || entry.id >= kEntryCount)
            problems.push_back(
                fmt::format("entry {} has the id {}, outside 0..{}", i, entry.id, kEntryCount - 1));
        else if (!ids.insert(entry.id).second)
            problems.push_back(fmt::format("entry {} repeats the id {}", i, entry.id));
        if (entry.score < 0 || entry.score > kMaxScore)
            problems.push_back(fmt::format("entry {} scores {}, outside 0..{}", i, entry.score, kMaxScore));
        if (static_cast<std::int32_t>(entry.country) >= kGeneratedCountryCount)
            problems.push_back(fmt::format("entry {} has the country {}, which generated entries never have",
                                           i, static_cast<std::int32_t>(entry.country)));
        if (entry.name.empty() || entry.name == kPlayerName)
            problems.push_back(fmt::format("entry {} is named \"{}\"", i, entry.name));
    }
    return problems;
}

std::string RankViewDatas::ToText() const {
    std::string text = fmt::format("{{\"{}\":[", kEntriesMember);
    for (std::size_t i = 0; i < rankViewDatas.size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        AppendRankViewDataJson(text, rankViewDatas[i]);
    }
    text += "\n]}\n";
    return text;
}

std::shared_ptr<RankViewDatas> RankViewDatas::FromText(std::string_view text) {
    const platform::JsonRead read = platform::ReadJsonText(text);
    const auto fail = [](std::string_view why) {
        platform::LogError("The leaderboard asset cannot be used: {}", why);
        return nullptr;
    };
    if (!read.ok()) return fail(read.error);
    const nlohmann::json& json = read.value;
    if (!json.is_object()) return fail("it is not a JSON object");
    const auto entries = json.find(kEntriesMember);
    if (entries == json.end() || !entries->is_array())
        return fail(fmt::format("it has no \"{}\" array", kEntriesMember));

    auto datas = std::make_shared<RankViewDatas>();
    datas->rankViewDatas.reserve(entries->size());
    for (const nlohmann::json& object : *entries) {
        auto entry = ReadRankViewData(object);
        if (!entry)
            return fail(fmt::format("its entry {} does not fit an entry", datas->rankViewDatas.size()));
        datas->rankViewDatas.push_back(std::move(*entry));
    }
    return datas;
}

}  // namespace game::leaderboard
