#pragma once
// The creature's portrait on a popup: the look of the level it reached, from its setup pose,
// playing one of its animations on track 0.
#include <string_view>

namespace platform::ui {
class SkeletonGraphic;
}  // namespace platform::ui

namespace game::ui {

// `level` is the creature's internal (0-based) level; `state` names the animation ("idle", "die").
void ShowCreaturePortrait(platform::ui::SkeletonGraphic& portrait, int level, std::string_view state,
                          bool loop);

}  // namespace game::ui
