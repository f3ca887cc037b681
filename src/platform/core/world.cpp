#include "platform/core/world.h"

#include <algorithm>
#include <deque>

#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/time/routine.h"
#include "platform/core/scene.h"

namespace platform {
namespace {

struct State {
    std::vector<Component*> live;  // oldest first
    // Copies of `live` for walks that may change it, one per walk in progress (a hook may send a
    // notice that walks again); a deque, so a nested walk's new buffer leaves the others in place.
    std::deque<std::vector<Component*>> walkBuffers;
    std::size_t walksInProgress = 0;
    // The components of each activation in progress, likewise one buffer per level of nesting.
    std::deque<std::vector<Ref<Component>>> activationBatches;
    std::size_t activationsInProgress = 0;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    int buildDepth = 0;
    std::vector<Ref<GameObject>> built;
};

State& S() {
    static State state;
    return state;
}

template <class F>
void ForEachInHierarchy(GameObject& object, bool activeOnly, const F& f) {
    if (activeOnly && !object.activeSelf()) return;
    f(object);
    // Children may be added by hooks: walk by index over the count at the start.
    const std::size_t count = object.childCount();
    for (std::size_t i = 0; i < count && i < object.childCount(); ++i)
        ForEachInHierarchy(*object.GetChild(i), activeOnly, f);
}

// Calls `f` on each component the object has at the start; hooks may add components meanwhile.
template <class F>
void ForEachComponentOf(GameObject& object, const F& f) {
    const auto& components = object.components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) f(*components[i]);
}

}  // namespace

void World::ActivateAll(std::span<GameObject* const> tops) {
    // Every creation hook of the batch runs before any enable hook, so that OnEnable can rely on
    // the other objects of the same build having run OnCreate. A hook may activate other objects:
    // each level of nesting has a batch buffer of its own, kept between calls.
    auto& batches = S().activationBatches;
    const std::size_t depth = S().activationsInProgress++;
    if (batches.size() <= depth) batches.emplace_back();
    std::vector<Ref<Component>>& batch = batches[depth];
    batch.clear();
    for (GameObject* top : tops)
        ForEachInHierarchy(*top, true, [&](GameObject& o) {
            ForEachComponentOf(o, [&](Component& c) { batch.push_back(c.ref()); });
        });
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c || !c->gameObject().activeInHierarchy()) continue;
        if (!c->created_) {
            c->created_ = true;
            World::Invoke(*c, "OnCreate", [&] { c->OnCreate(); });
        }
    }
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (c && c->enabled() && !c->live_ && c->gameObject().activeInHierarchy()) World::BringToLife(*c);
    }
    batch.clear();
    --S().activationsInProgress;
}

void World::DestroyHierarchy(GameObject& object) {
    ForEachInHierarchy(object, false, [](GameObject& o) {
        ForEachComponentOf(o, [](Component& c) {
            if (c.created_) World::Invoke(c, "OnDestroy", [&] { c.OnDestroy(); });
        });
    });
}

const std::vector<Component*>& World::LiveComponents() {
    return S().live;
}

namespace {
bool VisitHierarchy(const GameObject& object, const std::function<bool(Component&)>& visit) {
    if (!object.activeSelf() || object.isDestroyRequested()) return false;
    for (const auto& c : object.components())
        if (c->enabled() && visit(*c)) return true;
    for (const auto& child : object.children())
        if (VisitHierarchy(*child, visit)) return true;
    return false;
}
}  // namespace

void World::VisitActiveComponents(const std::function<bool(Component&)>& visit) {
    // The scenes loaded when the walk starts, by index and without a list of them, the persistent one last.
    const std::size_t loaded = SceneManager::LoadedSceneCount();
    for (std::size_t i = 0; i <= loaded; ++i) {
        const Scene* scene = i < loaded ? SceneManager::LoadedScene(i) : SceneManager::PersistentScene();
        for (const auto& root : scene->rootObjects())
            if (VisitHierarchy(*root, visit)) return;
    }
}

void World::Invoke(Component& component, std::string_view hookName, const std::function<void()>& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        LogError("{} threw in {}: {}", component.DebugName(), hookName, e.what());
    } catch (...) {
        LogError("{} threw an unknown error in {}", component.DebugName(), hookName);
    }
}

void World::RunStarts() {
    auto queue = std::move(S().startQueue);
    S().startQueue.clear();
    for (auto& ref : queue) {
        Component* c = ref.Get();
        if (!c || !c->live_ || c->started_) continue;
        c->started_ = true;
        Invoke(*c, "OnStart", [&] { c->OnStart(); });
    }
}

// Hooks go to components that are live, frame hooks only to those that have started (one that came
// alive during this walk waits for its OnStart next frame).
template <class Call>
void World::ForEachLive(std::string_view hookName, bool startedOnly, const Call& call) {
    State& s = S();
    if (s.walksInProgress == s.walkBuffers.size()) s.walkBuffers.emplace_back();
    std::vector<Component*>& walk = s.walkBuffers[s.walksInProgress++];
    walk.assign(s.live.begin(), s.live.end());
    for (Component* c : walk)
        if (c->live_ && (c->started_ || !startedOnly)) Invoke(*c, hookName, [&] { call(*c); });
    walk.clear();
    --s.walksInProgress;
}

void World::RunUpdates() {
    ForEachLive("Update", true, [](Component& c) { c.Update(); });
}
void World::RunLateUpdates() {
    ForEachLive("LateUpdate", true, [](Component& c) { c.LateUpdate(); });
}
void World::RunFixedUpdates() {
    ForEachLive("FixedUpdate", true, [](Component& c) { c.FixedUpdate(); });
}

void World::SendApplicationPause(bool paused) {
    ForEachLive("OnApplicationPause", false, [&](Component& c) { c.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    ForEachLive("OnApplicationFocus", false, [&](Component& c) { c.OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    ForEachLive("OnApplicationQuit", false, [](Component& c) { c.OnApplicationQuit(); });
}

bool World::IsBuilding() { return S().buildDepth > 0; }
void World::BeginBuild() { ++S().buildDepth; }

void World::EndBuild() {
    if (--S().buildDepth > 0) return;
    auto built = std::move(S().built);
    S().built.clear();
    for (auto& ref : built)
        if (ref) ref->building_ = false;
    std::vector<GameObject*> tops;
    for (auto& ref : built) {
        GameObject* o = ref.Get();
        if (!o) continue;
        const bool parentBuilt = o->parent() && std::any_of(built.begin(), built.end(), [&](const auto& r) {
                                     return r.Get() == o->parent();
                                 });
        if (!parentBuilt && o->activeInHierarchy()) tops.push_back(o);
    }
    ActivateAll(tops);
}

void World::NoteBuilt(GameObject& object) { S().built.push_back(object.ref()); }

void World::Activate(GameObject& object) {
    GameObject* const top = &object;
    ActivateAll({&top, 1});
}

void World::Deactivate(GameObject& object) {
    ForEachInHierarchy(object, false, [](GameObject& o) {
        ForEachComponentOf(o, [](Component& c) {
            if (c.live_) PutToSleep(c);
        });
    });
}

void World::BringToLife(Component& c) {
    if (c.live_) return;
    if (!c.created_) {
        c.created_ = true;
        Invoke(c, "OnCreate", [&] { c.OnCreate(); });
        if (!c.enabled() || !c.gameObject().activeInHierarchy()) return;
    }
    c.live_ = true;
    S().live.push_back(&c);
    for (LiveListBase* list = c.liveList_; list; list = list->wider_) list->Add(c);
    Invoke(c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_) S().startQueue.push_back(c.ref());
}

void World::PutToSleep(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    std::erase(S().live, &c);
    for (LiveListBase* list = c.liveList_; list; list = list->wider_) list->Remove(c);
    Routines::StopAllOf(c);
    Invoke(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::RequestDestroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    S().destroyObjects.push_back(object.ref());
}

void World::RequestDestroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    S().destroyComponents.push_back(component.ref());
}

void World::DestroyNow(std::unique_ptr<GameObject> object) {
    if (!object) return;
    if (object->activeInHierarchy()) Deactivate(*object);
    DestroyHierarchy(*object);
    // Anything OnDestroy asked for inside this hierarchy goes with it.
    object.reset();
}

void World::FlushDestroyed() {
    // OnDestroy may ask for more destructions: keep going until none is left.
    while (!S().destroyObjects.empty() || !S().destroyComponents.empty()) {
        auto components = std::move(S().destroyComponents);
        S().destroyComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            PutToSleep(*c);
            if (c->created_) Invoke(*c, "OnDestroy", [&] { c->OnDestroy(); });
            auto& list = c->gameObject().components_;
            std::erase_if(list, [&](const auto& owned) { return owned.get() == c; });
        }
        auto objects = std::move(S().destroyObjects);
        S().destroyObjects.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(o->DetachFromOwner());
    }
}

void World::Reset() {
    SceneManager::Reset();
    S() = State{};
    LiveListBase::ClearAll();
    Routines::Reset();
}

const ResetRegistration kReset{ResetStage::DestroyObjects, &World::Reset};

}  // namespace platform
