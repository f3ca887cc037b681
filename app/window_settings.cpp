#include "app/window_settings.h"

#include "platform/storage/player_prefs.h"

namespace app {
namespace {
bool IsPossibleSide(int side) {
    return side >= Options::kSmallestWindowSide && side <= Options::kLargestWindowSide;
}
}  // namespace

platform::sdl::WindowPlacement WindowSettings::Load(const Options& options) {
    using platform::PlayerPrefs;
    platform::sdl::WindowPlacement placement{options.windowWidth, options.windowHeight, options.fullscreen};
    if (!options.windowGiven) {
        const int width = PlayerPrefs::GetInt(kWidthKey), height = PlayerPrefs::GetInt(kHeightKey);
        // Both sides must pass or neither is used, so a good width stored beside an impossible
        // height leaves the options' size whole.
        if (IsPossibleSide(width) && IsPossibleSide(height)) {
            placement.width = width;
            placement.height = height;
        }
    }
    // Only a stored 1 turns fullscreen on.
    if (!options.fullscreen) placement.fullscreen = PlayerPrefs::GetInt(kFullscreenKey) == 1;
    return placement;
}

void WindowSettings::Save(const platform::sdl::WindowPlacement& placement) {
    using platform::PlayerPrefs;
    PlayerPrefs::SetInt(kWidthKey, placement.width);
    PlayerPrefs::SetInt(kHeightKey, placement.height);
    PlayerPrefs::SetInt(kFullscreenKey, placement.fullscreen ? 1 : 0);
}

}  // namespace app
