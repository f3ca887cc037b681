#include "platform/ui/canvas_group.h"

#include "platform/core/object.h"

namespace platform::ui {

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        o->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            // Nested alphas of 0.5 and 0.5 give 0.25; the product is not clamped.
            if (group.enabled()) alpha *= group.alpha;
        });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    for (const GameObject* o = &object; o && allowed; o = o->parent())
        o->ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
            if (group.enabled() && !group.interactable) allowed = false;
        });
    return allowed;
}

}  // namespace platform::ui
