#pragma once
// The play-field sounds, by identifier. A member's name, lower-cased, names its clip
// ("Audio/SoundGamePlay/sfx_gameplay_eat"); NONE plays nothing.
#include <cstdint>
#include <string_view>

#include "platform/core/enum_names.h"

namespace game::audio {

enum class SoundGamePlay : std::int32_t {
    NONE = -1,
    SFX_GAMEPLAY_WARNING = 0,
    SFX_GAMEPLAY_DIE = 1,
    SFX_GAMEPLAY_HEAL = 2,
    SFX_GAMEPLAY_SHIELD = 3,
    SFX_GAMEPLAY_LEVELMAX = 4,
    SFX_GAMEPLAY_EXPUP = 5,
    SFX_GAMEPLAY_COLLISION = 6,
    SFX_GAMEPLAY_EAT = 7,
    SFX_GAMEPLAY_BOOM = 8,
    SFX_GAMEPLAY_BOSS = 9,
};

// Every member that has a clip, in value order (the value is the index).
inline constexpr platform::EnumNames<SoundGamePlay, 10> kSoundGamePlayNames{{{
    {SoundGamePlay::SFX_GAMEPLAY_WARNING, "SFX_GAMEPLAY_WARNING"},
    {SoundGamePlay::SFX_GAMEPLAY_DIE, "SFX_GAMEPLAY_DIE"},
    {SoundGamePlay::SFX_GAMEPLAY_HEAL, "SFX_GAMEPLAY_HEAL"},
    {SoundGamePlay::SFX_GAMEPLAY_SHIELD, "SFX_GAMEPLAY_SHIELD"},
    {SoundGamePlay::SFX_GAMEPLAY_LEVELMAX, "SFX_GAMEPLAY_LEVELMAX"},
    {SoundGamePlay::SFX_GAMEPLAY_EXPUP, "SFX_GAMEPLAY_EXPUP"},
    {SoundGamePlay::SFX_GAMEPLAY_COLLISION, "SFX_GAMEPLAY_COLLISION"},
    {SoundGamePlay::SFX_GAMEPLAY_EAT, "SFX_GAMEPLAY_EAT"},
    {SoundGamePlay::SFX_GAMEPLAY_BOOM, "SFX_GAMEPLAY_BOOM"},
    {SoundGamePlay::SFX_GAMEPLAY_BOSS, "SFX_GAMEPLAY_BOSS"},
}}};

// The exact member name ("SFX_GAMEPLAY_EAT", "NONE"); empty for a value outside the enumeration.
constexpr std::string_view ToString(SoundGamePlay sound) {
    if (sound == SoundGamePlay::NONE) return "NONE";
    return kSoundGamePlayNames.NameOf(sound);
}

}  // namespace game::audio
