#include "support/scene_flow.h"

#include <gtest/gtest.h>

#include "framework/custom_scene_manager.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/ui/button.h"

namespace testing_support {

game::framework::SceneName CurrentScene() {
    auto* manager = platform::FindObjectOfType<game::framework::CustomSceneManager>();
    return manager ? manager->CurrentScene() : game::framework::SceneName::None;
}

void InvokeButton(std::string_view name) {
    // Returning here ends the search, so later buttons of the same name get no click.
    for (auto* button : platform::FindObjectsOfType<platform::ui::Button>())
        if (button->gameObject().name() == name) return button->onClick.Invoke();
    ADD_FAILURE() << "no button " << name;
}

}  // namespace testing_support
