#pragma once
// Singleton<T>: the base of the application-wide managers (T is the manager itself). Instance()
// finds the one active T in the loaded scenes or, failing that, makes one on a new object named
// "<T> (Singleton)" that survives every scene load and unload. Nothing registers itself: the
// lookup happens on the first call, and the result is kept until its object is destroyed. A T
// placed in a scene is found as soon as its object exists and is active, also by the creation
// hooks of the scene's other objects.
//
// Once the application quits or any T is destroyed, T counts as shutting down for the rest of
// the process: Instance() then logs a warning and returns none on every call. Managers therefore
// live until quit (they sit in the permanent first scene or on the object Instance() makes).
//
// Instance() takes a per-type lock around the lookup, so two callers never make two instances; a
// T's own hooks may call Instance() again while it is being made and get that same T.
#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/core/assert.h"
#include "platform/core/component.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/ref.h"

namespace game::framework {

namespace singleton_detail {
// The game's name for a type: its C++ name without any namespace qualifier.
std::string FullNameOf(const std::type_info& type);
}  // namespace singleton_detail

template <class T>
class Singleton : public platform::Component {
public:
    static constexpr const char* kObjectNameSuffix = " (Singleton)";

    // The live T, or none once T is shutting down.
    static T* Instance() {
        LE_ASSERT_MAIN_THREAD();
        RegisterOnce();
        if (m_ShuttingDown) {
            platform::LogWarning("[Singleton] Instance '{}' already destroyed. Returning null.", FullName());
            return nullptr;
        }
        std::lock_guard lock(m_Lock);
        if (!m_Instance) m_Instance = FindLive();
        if (!m_Instance) Make();
        return m_Instance.Get();
    }

    // Whether Instance() has stopped giving T: for what a quitting application no longer needs to
    // tell T, without the warning a late Instance() call gives.
    static bool IsShuttingDown() { return m_ShuttingDown; }

    static std::string FullName() { return singleton_detail::FullNameOf(typeid(T)); }

    // Marks T as shutting down. Final so that no manager can lose the mark by overriding them.
    void OnApplicationQuit() final { MarkShuttingDown(); }
    void OnDestroy() final { MarkShuttingDown(); }

private:
    static platform::Ref<T> FindLive() {
        T* found = platform::FindObjectOfType<T>();
        return found ? found->template RefAs<T>() : platform::Ref<T>{};
    }
    static void Make() {
        // The new T comes alive when the build ends, after m_Instance is set, so that its hooks
        // see it as the instance instead of making another.
        platform::BuildScope build;
        auto* object = platform::GameObject::Create(FullName() + kObjectNameSuffix);
        m_Instance = object->AddComponent<T>()->template RefAs<T>();
        platform::GameObject::DontDestroyOnLoad(object);
    }
    static void MarkShuttingDown() {
        RegisterOnce();
        m_ShuttingDown = true;
    }
    static void RegisterOnce() {
        static const bool registered =
            (platform::RegisterReset(platform::ResetStage::ClearState, &ResetForTests), true);
        (void)registered;
    }
    static void ResetForTests() {
        m_ShuttingDown = false;
        m_Instance = nullptr;
    }

    static inline bool m_ShuttingDown = false;
    // Recursive: a T made inside Instance() may ask for Instance() from its own hooks.
    static inline std::recursive_mutex m_Lock;
    static inline platform::Ref<T> m_Instance;
};

}  // namespace game::framework
