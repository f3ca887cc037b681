#include "platform/ui/canvas_group.h"

#include "platform/object.h"

namespace platform::ui {

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha;
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace platform::ui
