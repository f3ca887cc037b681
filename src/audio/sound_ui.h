#pragma once
// The interface sounds, by identifier. A member's name, lower-cased, names its clip
// ("Audio/SoundUI/sfx_ui_button"); NONE plays nothing.
#include <cstdint>
#include <string_view>

#include "platform/core/enum_names.h"

namespace game::audio {

enum class SoundUI : std::int32_t {
    NONE = -1,
    SFX_UI_BUTTON = 0,
    SFX_UI_COINCOLLECT = 1,
    SFX_UI_GETCOINLOSE = 2,
    SFX_UI_RANK = 3,
    SFX_UI_WIN = 4,
    SFX_UI_LOSE = 5,
    SFX_UI_WARNING = 6,
    SFX_UI_NOTHANKS = 7,
    SFX_UI_STARTGAME = 8,
};

// Every member that has a clip, in value order (the value is the index).
inline constexpr platform::EnumNames<SoundUI, 9> kSoundUINames{{{
    {SoundUI::SFX_UI_BUTTON, "SFX_UI_BUTTON"},
    {SoundUI::SFX_UI_COINCOLLECT, "SFX_UI_COINCOLLECT"},
    {SoundUI::SFX_UI_GETCOINLOSE, "SFX_UI_GETCOINLOSE"},
    {SoundUI::SFX_UI_RANK, "SFX_UI_RANK"},
    {SoundUI::SFX_UI_WIN, "SFX_UI_WIN"},
    {SoundUI::SFX_UI_LOSE, "SFX_UI_LOSE"},
    {SoundUI::SFX_UI_WARNING, "SFX_UI_WARNING"},
    {SoundUI::SFX_UI_NOTHANKS, "SFX_UI_NOTHANKS"},
    {SoundUI::SFX_UI_STARTGAME, "SFX_UI_STARTGAME"},
}}};

// The exact member name ("SFX_UI_BUTTON", "NONE"); empty for a value outside the enumeration.
constexpr std::string_view ToString(SoundUI sound) {
    if (sound == SoundUI::NONE) return "NONE";
    return kSoundUINames.NameOf(sound);
}

}  // namespace game::audio
