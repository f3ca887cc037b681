#pragma once
// The engine's registry of everything alive: live components in the order they came alive (and,
// kept beside them as they come and go, the live lists of the kinds that have one), the deferred
// destructions, the build in progress, and the calls into hooks. The public part is for the engine
// loop, the backends and test fixtures; game code finds objects through platform/object_finder.h
// and changes the world through GameObject and Component, whose operations reach the internals
// below as friends.
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace platform {

class World {
public:
    // Calls `visit` on each enabled component of every active object until it returns true: the
    // loaded scenes in load order, the persistent scene last, each hierarchy depth first. Objects of
    // a build in progress count too. The walk of object_finder.h.
    static void VisitActiveComponents(const std::function<bool(Component&)>& visit);
    // Live components, oldest first. The lists are the registry's own: do not change the world
    // while walking one.
    static const std::vector<Component*>& LiveComponents();

    // Frame steps, in the engine's order.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunFixedUpdates();
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();
    static void FlushDestroyed();

    // Calls `hook` on the component, logging (and swallowing) what it throws.
    static void Invoke(Component& component, std::string_view hookName, const std::function<void()>& hook);

    // Destroys every scene and object and forgets all engine state (tests, shutdown).
    static void Reset();

private:
    friend class GameObject;
    friend class Component;
    friend class BuildScope;
    friend class SceneManager;

    static bool IsBuilding();
    static void BeginBuild();
    static void EndBuild();
    static void NoteBuilt(GameObject& object);
    static void Activate(GameObject& object);    // the object became active in the hierarchy
    static void Deactivate(GameObject& object);  // it stopped being active in the hierarchy
    static void BringToLife(Component& component);
    static void PutToSleep(Component& component);
    static void RequestDestroy(GameObject& object);
    static void RequestDestroy(Component& component);
    static void DestroyNow(std::unique_ptr<GameObject> object);

    static void ActivateAll(std::span<GameObject* const> tops);
    static void DestroyHierarchy(GameObject& object);
    // Calls `call` on every live component (that has started, when `startedOnly`), over a copy of
    // the live list (hooks may change the world) held in a buffer kept between frames.
    template <class Call>
    static void ForEachLive(std::string_view hookName, bool startedOnly, const Call& call);
};

}  // namespace platform
