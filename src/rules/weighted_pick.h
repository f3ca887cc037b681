#pragma once
// The cumulative-threshold convention of every weighted list in the game: a draw is an integer r in
// [0, 100) and the chosen entry is the first, in list order, whose `rate` is above r. So rates rise
// along a list and the last is 100; an entry's chance is its rate minus the previous one, in percent.
#include <cstddef>
#include <optional>
#include <ranges>

#include "platform/core/random.h"

namespace game::rules {

inline constexpr int kRateTotal = 100;  // draws lie in [0, kRateTotal)

inline int DrawRate() {
    return platform::Random::Range(0, kRateTotal);
}

// Index of the chosen entry, or none when no entry's rate is above the draw.
template <std::ranges::random_access_range Entries>
std::optional<std::size_t> PickIndexByRate(const Entries& entries, int draw) {
    std::size_t index = 0;
    for (const auto& entry : entries) {
        if (entry.rate > draw) return index;
        ++index;
    }
    return std::nullopt;
}

// The chosen entry, or null when none qualifies.
template <std::ranges::random_access_range Entries>
const std::ranges::range_value_t<Entries>* PickByRate(const Entries& entries, int draw) {
    const auto index = PickIndexByRate(entries, draw);
    return index ? &entries[*index] : nullptr;
}

}  // namespace game::rules
