#include "content/autoplay/scene_index.h"

#include "platform/core/scene.h"

namespace content::autoplay {

void SceneIndex::Refresh() {
    std::vector<platform::Scene*> scenes = platform::SceneManager::LoadedScenes();
    scenes.push_back(platform::SceneManager::PersistentScene());
    std::size_t next = 0;
    for (const platform::Scene* scene : scenes)
        for (const auto& root : scene->rootObjects()) {
            if (next == shares_.size()) shares_.emplace_back();
            RootShare& share = shares_[next++];
            if (share.root != root.get() || share.version != root->hierarchyVersion()) Gather(share, *root);
        }
    shares_.resize(next);
}

bool SceneIndex::Shows(const platform::Component& component) {
    if (!component.enabled()) return false;
    for (const platform::GameObject* o = &component.gameObject(); o; o = o->parent())
        if (!o->activeSelf() || o->isDestroyRequested()) return false;
    return true;
}

platform::ui::Button* SceneIndex::FindButton(std::string_view name, bool pressableOnly) const {
    platform::ui::Button* found = nullptr;
    VisitButtons([&](platform::ui::Button& button) {
        if (button.gameObject().name() == name && (!pressableOnly || button.IsInteractable()))
            found = &button;
        return found != nullptr;
    });
    return found;
}

void SceneIndex::Gather(RootShare& share, platform::GameObject& root) {
    ++gatherings_;
    share.root = root.ref();
    share.version = root.hierarchyVersion();
    share.buttons.clear();
    share.field.clear();
    share.popups.clear();
    GatherBelow(share, root);
}

void SceneIndex::GatherBelow(RootShare& share, platform::GameObject& object) {
    for (const auto& component : object.components()) {
        if (auto* button = component->As<platform::ui::Button>())
            share.buttons.push_back(button->RefAs<platform::ui::Button>());
        else if (auto* monster = component->As<game::playfield::Monster>())
            share.field.push_back({monster->RefAs<game::playfield::Monster>(), {}});
        else if (auto* booster = component->As<game::playfield::Booster>())
            share.field.push_back({{}, booster->RefAs<game::playfield::Booster>()});
        else if (auto* popup = component->As<game::ui::PopupBase>())
            share.popups.push_back(popup->RefAs<game::ui::PopupBase>());
    }
    for (const auto& child : object.children()) GatherBelow(share, *child);
}

}  // namespace content::autoplay
