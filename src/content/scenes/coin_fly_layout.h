#pragma once
// The run's coin fly: the shared RewardEffect on a layer of its own above the HUD and the popups, its
// holder with a few icons placed ahead (the pool grows from the icon template past them), the coin
// and experience pictures, and its targets: 0 the coin on the HUD's coin panel (which follows the
// panel while a popup borrows it), 1 the experience bar. Wiring and editor values only.
#include "content/scenes/gameplay_hud_layout.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace content::scenes {

void BuildCoinFly(platform::GameObject& layer, const HudFlyTargets& targets);

}  // namespace content::scenes
