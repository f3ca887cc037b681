#pragma once
// The kinds of monster spawn: an ordinary monster (ordinary, special and wave spawns alike) and the
// boss.
#include <cstdint>
#include <string_view>

#include "platform/core/enum_names.h"

namespace game::playfield {

enum class MonsterType : std::int32_t { Monster = 0, Boss = 1 };

inline constexpr platform::EnumNames<MonsterType, 2> kMonsterTypeNames{{{
    {MonsterType::Monster, "Monster"},
    {MonsterType::Boss, "Boss"},
}}};

// The exact member name ("Monster", "Boss"); empty for a value outside the enumeration.
constexpr std::string_view ToString(MonsterType type) {
    return kMonsterTypeNames.NameOf(type);
}

}  // namespace game::playfield
