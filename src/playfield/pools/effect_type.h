#pragma once
// The pooled visual effects; a member's name names its template ("Effects/KillEffect").
#include <cstdint>
#include <string_view>

#include "platform/core/enum_names.h"

namespace game::playfield {

enum class EffectType : std::int32_t { KillEffect = 0 };

inline constexpr platform::EnumNames<EffectType, 1> kEffectTypeNames{{{
    {EffectType::KillEffect, "KillEffect"},
}}};

// The exact member name; empty for a value outside the enumeration.
constexpr std::string_view ToString(EffectType type) {
    return kEffectTypeNames.NameOf(type);
}

}  // namespace game::playfield
