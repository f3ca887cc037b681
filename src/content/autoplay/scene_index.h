#pragma once
// SceneIndex: what the bot looks for in the loaded scenes (the buttons, the monsters and boosters on
// the field, the popups), kept so that looking costs nothing like a walk of the scenes every frame.
// Each scene root's share is gathered again only when the hierarchy below that root has changed
// (an object joined, left or moved there, as the root's hierarchy version tells), hidden objects
// included; whether a thing shows is read when it is asked for. So every answer is the one a walk
// over the active objects (object_finder.h's) would give, in the same order: the loaded scenes in
// load order, then the persistent scene, each hierarchy depth first.
//
// A component added to an object after the object was gathered is not seen until its root changes
// again: the game adds these only while it makes an object. Main thread only.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "playfield/boosters/booster.h"
#include "playfield/monsters/monster.h"
#include "ui/base/popup_base.h"

namespace content::autoplay {

class SceneIndex {
public:
    // Brings the index up to date with the loaded scenes; call it once a frame before reading.
    void Refresh();

    // Whether the walk would meet `component` now: it is enabled, and its object and every one
    // above it are active and not about to be destroyed.
    static bool Shows(const platform::Component& component);

    // Calls `visit` on each button that shows, in order, until it returns true.
    template <class Visit>
    void VisitButtons(const Visit& visit) const;
    // The first button that shows with that name (and can be pressed, when `pressableOnly`).
    platform::ui::Button* FindButton(std::string_view name, bool pressableOnly) const;
    // The first popup of type `T` that shows (its component, shown or hidden), or none.
    template <class T>
    T* FindPopup() const;
    // Calls `onMonster(Monster&)` and `onBooster(Booster&)` on each that shows, in order.
    template <class OnMonster, class OnBooster>
    void VisitField(const OnMonster& onMonster, const OnBooster& onBooster) const;

    // How many times a root's share was gathered (again) so far.
    std::uint64_t gatherings() const { return gatherings_; }

private:
    // A monster or a booster, in the order the walk meets them.
    struct FieldThing {
        platform::Ref<game::playfield::Monster> monster;
        platform::Ref<game::playfield::Booster> booster;
    };
    // What one scene root holds, as of its hierarchy version then.
    struct RootShare {
        platform::Ref<platform::GameObject> root;
        std::uint64_t version = 0;
        std::vector<platform::Ref<platform::ui::Button>> buttons;
        std::vector<FieldThing> field;
        std::vector<platform::Ref<game::ui::PopupBase>> popups;
    };

    void Gather(RootShare& share, platform::GameObject& root);
    void GatherBelow(RootShare& share, platform::GameObject& object);

    std::vector<RootShare> shares_;
    std::uint64_t gatherings_ = 0;
};

template <class Visit>
void SceneIndex::VisitButtons(const Visit& visit) const {
    for (const RootShare& share : shares_)
        for (const auto& ref : share.buttons)
            if (auto* button = ref.Get(); button && Shows(*button) && visit(*button)) return;
}

template <class T>
T* SceneIndex::FindPopup() const {
    for (const RootShare& share : shares_)
        for (const auto& ref : share.popups)
            if (auto* popup = ref ? ref->As<T>() : nullptr; popup && Shows(*popup)) return popup;
    return nullptr;
}

template <class OnMonster, class OnBooster>
void SceneIndex::VisitField(const OnMonster& onMonster, const OnBooster& onBooster) const {
    for (const RootShare& share : shares_)
        for (const FieldThing& thing : share.field) {
            if (auto* monster = thing.monster.Get(); monster && Shows(*monster)) onMonster(*monster);
            if (auto* booster = thing.booster.Get(); booster && Shows(*booster)) onBooster(*booster);
        }
}

}  // namespace content::autoplay
