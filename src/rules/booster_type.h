#pragma once
// The kinds of boosters and upgrades, shared by the whole game, with their member names: booster icons
// and the level table's source name boosters by these names.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game::rules {

enum class BoosterType : std::int32_t {
    LifeBooster = 0,
    ShieldBooster = 1,
    ExpBooster = 2,
    Boom = 3,
    MaxLevelBooster = 4,
    Chest = 5,
    None = 6,  // no booster; the default of every record, meaning nothing is chosen
};

// The exact member name ("ShieldBooster"); empty for a value outside the enumeration.
std::string_view ToString(BoosterType type);
// The member of that exact (case-sensitive) name, or none.
std::optional<BoosterType> BoosterTypeFromString(std::string_view name);

}  // namespace game::rules
