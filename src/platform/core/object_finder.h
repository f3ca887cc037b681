#pragma once
// The one way game code finds objects it holds no reference to: components by type across the
// loaded scenes. It is the engine's editor-style search, meant for wiring at creation time (a
// manager finding its neighbours, a singleton found on first use), never for every frame.
//
// What counts: enabled components on objects active in the hierarchy and not about to be
// destroyed, including objects of a build in progress, so a manager placed in a scene is found by
// its neighbours' creation hooks.
// Order: the loaded scenes in the order they were loaded, then the persistent scene; within a
// scene its root objects in order, each hierarchy depth first (an object's components in the order
// they were added, then its children in order).
// Cost: a walk over every object of the loaded scenes with a type comparison per component
// (component_type.h), stopping at the first match for FindObjectOfType; FindObjectsOfType also
// allocates its list.
// To reach objects near a component, use GameObject's GetComponent family instead.
#include <vector>

#include "platform/core/world.h"

namespace platform {

// The first matching component, or none.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    World::VisitActiveComponents([&](Component& c) { return (found = c.As<T>()) != nullptr; });
    return found;
}

// Every matching component, in the order above.
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    World::VisitActiveComponents([&](Component& c) {
        if (auto* t = c.As<T>()) found.push_back(t);
        return false;
    });
    return found;
}

}  // namespace platform
