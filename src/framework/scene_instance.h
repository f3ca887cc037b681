#pragma once
// SceneInstance<T>: the one way a component that exists once holds its static `instance`. It keeps a
// weak handle, so it reads as none once its component is destroyed. Two ways in, one per kind of
// component:
// - Publish (the newest wins): a component that exists once per scene (the director, the player, the
//   camera controller, the pools, the HUD) publishes itself when created; the next scene's replaces it.
// - Claim (the first wins): a manager that must stay unique for the whole run (the sound and music
//   managers, the service controllers) claims the slot when it comes alive; a later one finds it taken
//   and, with ClaimOrDestroy, destroys its own object.
// The application-wide managers that are found or made on first use are Singleton<T>s instead.
// Main thread only.
#include "platform/core/assert.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace game::framework {

template <class T>
class SceneInstance {
public:
    T* Get() const {
        LE_ASSERT_MAIN_THREAD();
        return ref_.Get();
    }
    T* operator->() const {
        LE_ASSERT_MAIN_THREAD();
        return ref_.Get();
    }
    explicit operator bool() const {
        LE_ASSERT_MAIN_THREAD();
        return static_cast<bool>(ref_);
    }
    bool operator==(const T* other) const {
        LE_ASSERT_MAIN_THREAD();
        return ref_.Get() == other;
    }

    void Publish(T& component) {
        LE_ASSERT_MAIN_THREAD();
        ref_ = component.template RefAs<T>();
    }

    // True when `component` holds the slot afterwards: it was free (or held by a destroyed one), or
    // already this component's.
    bool Claim(T& component) {
        LE_ASSERT_MAIN_THREAD();
        if (ref_ && ref_.Get() != &component) return false;
        ref_ = component.template RefAs<T>();
        return true;
    }
    // Claim, or destroy the loser's object.
    bool ClaimOrDestroy(T& component) {
        LE_ASSERT_MAIN_THREAD();
        if (Claim(component)) return true;
        platform::GameObject::Destroy(&component.gameObject());
        return false;
    }

    // Empties the slot if `component` holds it (a newer one may have replaced it).
    void Withdraw(const T& component) {
        LE_ASSERT_MAIN_THREAD();
        if (ref_.Get() == &component) ref_ = nullptr;
    }

private:
    platform::Ref<T> ref_;
};

}  // namespace game::framework
