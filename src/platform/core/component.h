#pragma once
// Component: behaviour attached to a game object. The engine calls the hooks below; a hook that
// throws is logged with the object and component names and the frame goes on.
//
// Activation rules: a component is "live" while it is enabled and its object is active in the
// hierarchy. Creation hooks of a component whose object is inactive wait until the object is
// first active. Objects built by a scene description or a template recipe become live together
// when the build ends (OnCreate for the whole hierarchy first, then OnEnable), so the builder
// can wire fields before any hook runs. Structural changes (destruction) are deferred to the
// end of the frame.
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/component_type.h"
#include "platform/core/live_list.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider2D;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Once, the first time the component is live (before OnEnable). Other objects of the same
    // build exist but may not have run their own OnCreate yet.
    virtual void OnCreate() {}
    // Every time the component becomes live.
    virtual void OnEnable() {}
    // Once, before the first Update after the component first became live.
    virtual void OnStart() {}
    // Once per frame while live, on scaled and unscaled time alike (read Time).
    virtual void Update() {}
    // Once per frame after every Update, routine and tween of the frame.
    virtual void LateUpdate() {}
    // Once per fixed step of scaled time (none while the time scale is 0).
    virtual void FixedUpdate() {}
    // Every time the component stops being live; its routines are already stopped.
    virtual void OnDisable() {}
    // When the component or its object is destroyed (end of frame), if OnCreate ever ran.
    virtual void OnDestroy() {}
    // After the physics step, when a trigger shape of this object started touching another.
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    // Application notices, sent to every live component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component; it runs at once until its first wait. Starting a
    // routine on a component that is not live logs a warning and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;
    // This component as a T (its class, a base of it or an interface it implements), or none: what
    // every lookup asks, at the cost of a comparison (see component_type.h).
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }
    Ref<Component> ref() const { return {const_cast<Component*>(this), token_}; }
    template <class T>
    Ref<T> RefAs() {
        return {static_cast<T*>(this), token_};
    }
    // "Object/Type" for log lines.
    std::string DebugName() const;
    std::string TypeName() const;

protected:
    // Puts the component on `list`, and on the wider lists it names, while it is live. A kind's
    // base class calls it from its constructor; a kind with a list of its own replaces its base
    // kind's, naming that one as wider.
    void KeepOnLiveList(LiveListBase& list) { liveList_ = &list; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    LiveListBase* liveList_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    ComponentType* type_ = nullptr;  // its class's, given by GameObject::AddComponent
    std::shared_ptr<AliveToken> token_ = std::make_shared<AliveToken>();

    // The first time a lookup asks a component of this class for a T.
    template <class T>
    T* LearnAs();
};

template <class T>
T* Component::As() {
    using Asked = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Asked, Component>) {
        return this;
    } else {
        LE_ASSERT(type_, "components are made by GameObject::AddComponent");
        const ComponentType::Offset offset =
            type_ ? type_->OffsetOf(ComponentType::IdOf<Asked>()) : ComponentType::kUnknown;
        if (offset == ComponentType::kUnknown) return LearnAs<Asked>();
        if (offset == ComponentType::kNone) return nullptr;
        if constexpr (std::is_base_of_v<Component, Asked>)
            return static_cast<Asked*>(this);
        else
            return reinterpret_cast<Asked*>(reinterpret_cast<std::byte*>(this) + offset);
    }
}

template <class T>
T* Component::LearnAs() {
    T* found = dynamic_cast<T*>(this);
    if (type_)
        type_->Learn(ComponentType::IdOf<T>(),
                     found ? static_cast<ComponentType::Offset>(reinterpret_cast<std::byte*>(found) -
                                                                reinterpret_cast<std::byte*>(this))
                           : ComponentType::kNone);
    return found;
}

}  // namespace platform
