#include "leaderboard/rank_view_data.h"

#include <algorithm>
#include <numeric>

#include "save/record_text.h"

namespace game::leaderboard {

std::optional<RankViewData> ReadRankViewData(const nlohmann::json& object) {
    if (!object.is_object()) return std::nullopt;
    RankViewData entry;
    auto country = static_cast<std::int32_t>(entry.country);
    if (!save::RecordText::ReadMember(object, kRankViewDataIdMember, entry.id) ||
        !save::RecordText::ReadMember(object, kRankViewDataScoreMember, entry.score) ||
        // A value without a flag would index past the popup's flag list.
        !save::RecordText::ReadMember(object, kRankViewDataCountryMember, country) ||
        !save::IsCountryValue(country)) {
        return std::nullopt;
    }
    entry.country = static_cast<save::Country>(country);
    if (const auto name = object.find(kRankViewDataNameMember); name != object.end()) {
        if (!name->is_string()) return std::nullopt;
        entry.name = name->get<std::string>();
    }
    return entry;
}

std::size_t ArrangeByScore(std::vector<RankViewData>& entries, std::size_t follow) {
    // Sorting positions rather than the entries themselves keeps track of `follow` by identity, even
    // if two entries happen to be equal.
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&entries](std::size_t a, std::size_t b) {
        return entries[a].score < entries[b].score;
    });
    std::reverse(order.begin(), order.end());

    std::vector<RankViewData> arranged;
    arranged.reserve(entries.size());
    std::size_t followed = 0;
    for (std::size_t place = 0; place < order.size(); ++place) {
        if (order[place] == follow) followed = place;
        arranged.push_back(std::move(entries[order[place]]));
    }
    entries = std::move(arranged);
    return followed;
}

}  // namespace game::leaderboard
