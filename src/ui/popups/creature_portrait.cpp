#include "ui/popups/creature_portrait.h"

#include <string>

#include "platform/ui/skeleton_graphic.h"
#include "rules/game_constant.h"

namespace game::ui {

void ShowCreaturePortrait(platform::ui::SkeletonGraphic& portrait, int level, std::string_view state,
                          bool loop) {
    using rules::GameConstant;
    portrait.SetSkin(GameConstant::GetSkin(level));
    portrait.SetToSetupPose();
    portrait.SetAnimation(0, GameConstant::GetSkinName(level, state), loop);
}

}  // namespace game::ui
