#pragma once
// The content scenes loaded over the permanent first scene, found by the member's name.
#include <cstdint>
#include <string_view>

namespace game::framework {

enum class SceneName : std::int32_t {
    None = 0,  // no content scene (the initial value only)
    Loading = 1,
    Menu = 2,
    Gameplay = 3,
};

// The scene's name ("Loading"); empty for None or a value outside the enumeration.
constexpr std::string_view ToString(SceneName scene) {
    switch (scene) {
        case SceneName::Loading: return "Loading";
        case SceneName::Menu: return "Menu";
        case SceneName::Gameplay: return "Gameplay";
        case SceneName::None: break;
    }
    return {};
}

}  // namespace game::framework
