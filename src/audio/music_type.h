#pragma once
// The music tracks, by identifier. A member's name, lower-cased, names its clip
// ("Audio/Music/m_background").
#include <cstdint>
#include <string_view>

#include "platform/core/enum_names.h"

namespace game::audio {

enum class MusicType : std::int32_t {
    M_BACKGROUND = 1,
};

inline constexpr platform::EnumNames<MusicType, 1> kMusicTypeNames{{{
    {MusicType::M_BACKGROUND, "M_BACKGROUND"},
}}};

// The exact member name ("M_BACKGROUND"); empty for a value outside the enumeration.
constexpr std::string_view ToString(MusicType music) {
    return kMusicTypeNames.NameOf(music);
}

}  // namespace game::audio
