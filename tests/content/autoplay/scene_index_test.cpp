// The bot's index of the scenes answers as a walk over the active objects does, in the walk's order,
// through every kind of change (shown and hidden, disabled, made, moved, about to be destroyed,
// destroyed, new roots), and gathers again only where the hierarchy changed.
#include "content/autoplay/scene_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace content::autoplay {
namespace {
using platform::GameObject;

class SceneIndexTest : public testing_support::EngineFixture {
protected:
    static GameObject* Make(std::string name, GameObject* parent = nullptr) {
        platform::BuildScope build;
        return GameObject::Create(std::move(name), parent);
    }
    static GameObject* AddButton(std::string name, GameObject* parent) {
        platform::BuildScope build;
        GameObject& object = platform::ui::RectTransform::Create(std::move(name), parent, {})->gameObject();
        object.AddComponent<platform::ui::Button>();
        return &object;
    }
    static GameObject* AddMonster(std::string name, GameObject* parent) {
        platform::BuildScope build;
        GameObject* object = GameObject::Create(std::move(name), parent);
        object->AddComponent<game::playfield::Monster>()->isDead = true;  // stays where it is
        return object;
    }
    static GameObject* AddBooster(std::string name, GameObject* parent) {
        platform::BuildScope build;
        GameObject* object = GameObject::Create(std::move(name), parent);
        object->AddComponent<game::playfield::Booster>();
        return object;
    }

    // The objects of what the walk meets, and of what the index answers, in order.
    static std::vector<std::string> WalkedButtons() {
        std::vector<std::string> names;
        for (auto* button : platform::FindObjectsOfType<platform::ui::Button>())
            names.push_back(button->gameObject().name());
        return names;
    }
    std::vector<std::string> IndexedButtons() const {
        std::vector<std::string> names;
        index.VisitButtons([&](platform::ui::Button& button) {
            names.push_back(button.gameObject().name());
            return false;
        });
        return names;
    }
    static std::vector<std::string> WalkedField() {
        std::vector<std::string> names;
        platform::World::VisitActiveComponents([&](platform::Component& component) {
            if (dynamic_cast<game::playfield::Monster*>(&component) ||
                dynamic_cast<game::playfield::Booster*>(&component))
                names.push_back(component.gameObject().name());
            return false;
        });
        return names;
    }
    std::vector<std::string> IndexedField() const {
        std::vector<std::string> names;
        index.VisitField([&](game::playfield::Monster& m) { names.push_back(m.gameObject().name()); },
                         [&](game::playfield::Booster& b) { names.push_back(b.gameObject().name()); });
        return names;
    }
    void ExpectAsWalked(const std::string& step) {
        index.Refresh();
        EXPECT_EQ(IndexedButtons(), WalkedButtons()) << step;
        EXPECT_EQ(IndexedField(), WalkedField()) << step;
        auto* walkedPopup = platform::FindObjectOfType<game::ui::PopupBase>();
        EXPECT_EQ(index.FindPopup<game::ui::PopupBase>(), walkedPopup) << step;
    }

    SceneIndex index;
};

TEST_F(SceneIndexTest, AnswersAsTheWalkDoesThroughEveryKindOfChange) {
    GameObject* field = Make("Field");
    AddMonster("M1", field);
    AddBooster("B1", field);
    AddMonster("M2", field);
    GameObject* interface = Make("Interface");
    AddButton("Pause", interface);
    GameObject* popup = Make("Popup", interface);
    {
        platform::BuildScope build;
        popup->AddComponent<game::ui::PopupBase>();
    }
    GameObject* content = Make("Content", popup);
    AddButton("Close", content);
    AddButton("Ok", content);
    content->SetActive(false);
    Step();
    ExpectAsWalked("built");

    GameObject* booster = nullptr;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the popup's content shown", [&] { content->SetActive(true); }},
        {"a button disabled",
         [&] { content->FindChild("Close")->GetComponent<platform::ui::Button>()->SetEnabled(false); }},
        {"a monster and a booster made",
         [&] {
             AddMonster("M3", field);
             booster = AddBooster("B2", field);
         }},
        {"a booster moved under the interface", [&] { booster->SetParent(interface); }},
        {"a new root", [&] { AddButton("Top", Make("Overlay")); }},
        {"the popup about to be destroyed", [&] { GameObject::Destroy(popup); }},
        {"the popup destroyed", [&] { Step(); }},
        {"the field hidden", [&] { field->SetActive(false); }},
        {"the field destroyed",
         [&] {
             GameObject::Destroy(field);
             Step();
         }},
    };
    for (const auto& [step, change] : steps) {
        change();
        ExpectAsWalked(step);
    }
}

TEST_F(SceneIndexTest, GathersAgainOnlyTheRootWhoseHierarchyChanged) {
    GameObject* field = Make("Field");
    GameObject* monster = AddMonster("M1", field);
    GameObject* interface = Make("Interface");
    AddButton("Pause", interface);
    Step();
    index.Refresh();
    const auto first = index.gatherings();
    EXPECT_EQ(first, 2u);

    // Showing and hiding is read when asked for: nothing to gather.
    monster->SetActive(false);
    interface->SetActive(false);
    index.Refresh();
    EXPECT_EQ(index.gatherings(), first);
    EXPECT_TRUE(IndexedField().empty());

    AddMonster("M2", field);
    index.Refresh();
    EXPECT_EQ(index.gatherings(), first + 1);
    EXPECT_EQ(IndexedField(), std::vector<std::string>{"M2"});
}

}  // namespace
}  // namespace content::autoplay
