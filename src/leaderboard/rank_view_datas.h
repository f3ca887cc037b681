#pragma once
// The leaderboard asset: the generated entries that every new board starts from, in descending order
// of score. The asset is authored once with the generation operations below (each draws from
// platform::Random, so a seed replays the same entries) and shipped as a JSON text; the running game
// only reads it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "leaderboard/rank_view_data.h"
#include "platform/core/resources.h"

namespace game::leaderboard {

class RankViewDatas : public platform::Asset {
public:
    // How many entries an asset holds and the highest score one may have.
    static constexpr std::int32_t kEntryCount = 5000;
    static constexpr std::int32_t kMaxScore = 100000;
    // Generated entries take their flag from the first kGeneratedCountryCount countries.
    static constexpr std::int32_t kGeneratedCountryCount = 14;

    std::vector<RankViewData> rankViewDatas;

    // Authoring, run in this order: CreateData, CreateId, CreateCountry, CreateScore, Arrange.
    // Replaces the list by kEntryCount new entries with a drawn name, country and score, id 0.
    void CreateData();
    // Numbers the entries by index.
    void CreateId();
    // Draws a new country for every entry.
    void CreateCountry();
    // Draws a new score for every entry within the band of its id: low ids score little, high ids a lot.
    void CreateScore();
    // Descending order of score; among equal scores the entry that came later comes first.
    void Arrange();

    // What the game would get wrong with this asset: a count other than kEntryCount, entries out of
    // order, ids that are not distinct generated ids, names or scores or countries a generated entry
    // never has. Empty for a well-made asset.
    std::vector<std::string> FindProblems() const;

    // The shipped form: {"rankViewDatas":[…]} with one entry per line, so that a regenerated asset
    // reads well in a diff.
    std::string ToText() const;
    // The asset a text describes; none, with a logged error, when it is not JSON of that shape.
    static std::shared_ptr<RankViewDatas> FromText(std::string_view text);
};

}  // namespace game::leaderboard
