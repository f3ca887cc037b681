#pragma once
// CanvasGroup: settings for a whole subtree of interface objects. alpha multiplies the opacity of
// every graphic below (groups inside groups multiply); interactable false makes every button and
// input field below ignore the pointer; blocksRaycasts false lets the pointer pass through the
// subtree to whatever lies under it. A disabled group has no effect.
#include "platform/core/component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the live groups on `object` and above it.
    static float GroupAlpha(const GameObject& object);
    // False when a live group on `object` or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace platform::ui
