#pragma once
// The engine's registry of everything alive: live components in the order they came alive, the
// deferred destructions, the build in progress, and the calls into hooks. Game code uses the
// public operations of GameObject, Component and SceneManager instead; World is for the engine,
// the backends and test fixtures.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace platform {

class Renderer;

class World {
public:
    // The first enabled component of type T on an active object of the loaded scenes (the
    // persistent scene last), in hierarchy order. Objects of a build in progress count too, so a
    // manager placed in a scene is found by its neighbours' creation hooks.
    template <class T>
    static T* FindObjectOfType() {
        T* found = nullptr;
        VisitActiveComponents([&](Component& c) { return (found = dynamic_cast<T*>(&c)) != nullptr; });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> found;
        VisitActiveComponents([&](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) found.push_back(t);
            return false;
        });
        return found;
    }
    // Calls `visit` on each enabled component of every active object until it returns true.
    static void VisitActiveComponents(const std::function<bool(Component&)>& visit);
    // Live components, oldest first (a snapshot: safe to change the world while walking it).
    static std::vector<Component*> LiveComponents();
    // Live renderers, oldest first: the drawing step's list, kept as they come and go so that no
    // frame has to search the components for them.
    static std::vector<Renderer*> LiveRenderers();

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

    // Engine internals used by GameObject, Component and the scene manager.
    static bool IsBuilding();
    static void BeginBuild();
    static void EndBuild();
    static void NoteBuilt(GameObject& object);
    static void Activate(GameObject& object);    // the object became active in the hierarchy
    static void Deactivate(GameObject& object);  // it stopped being active in the hierarchy
    static bool HasStarted(const Component& component);
    static void BringToLife(Component& component);
    static void PutToSleep(Component& component);
    static void RequestDestroy(GameObject& object);
    static void RequestDestroy(Component& component);
    static void DestroyNow(std::unique_ptr<GameObject> object);

private:
    static void ActivateAll(const std::vector<GameObject*>& tops);
    static void DestroyHierarchy(GameObject& object);
};

}  // namespace platform
