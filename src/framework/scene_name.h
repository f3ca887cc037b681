#pragma once
// The content scenes loaded over the permanent first scene, found by the member's name.
#include <cstdint>
#include <string_view>

#include "platform/core/enum_names.h"

namespace game::framework {

enum class SceneName : std::int32_t {
    None = 0,  // no content scene (the initial value only)
    Loading = 1,
    Menu = 2,
    Gameplay = 3,
};

inline constexpr platform::EnumNames<SceneName, 3> kSceneNames{{{
    {SceneName::Loading, "Loading"},
    {SceneName::Menu, "Menu"},
    {SceneName::Gameplay, "Gameplay"},
}}};

// The scene's name ("Loading"); empty for None or a value outside the enumeration.
constexpr std::string_view ToString(SceneName scene) { return kSceneNames.NameOf(scene); }

}  // namespace game::framework
