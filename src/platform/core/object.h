#pragma once
// Game objects: a name, an active flag, a parent and children, a transform and components.
// A scene owns its root objects; an object owns its children and components. Destroy() is
// deferred to the end of the frame; until then the object still exists. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class Scene;
class GameObject;

// Local position, rotation about z (degrees) and scale relative to the parent; world values derived.
// The world values are cached: a change of the local values, or a new parent, marks the object and
// everything below it for recomputing, and the next query recomputes only along its own chain of
// parents. Reading world values of a steady hierarchy costs no arithmetic.
class Transform {
public:
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const { return World().position; }
    void SetPosition(Vector3 world);
    float rotation() const { return World().rotation; }  // world rotation about z, degrees
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const { return World().scale; }
    // World point of a local point, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

private:
    friend class GameObject;
    struct WorldValues {
        Vector3 position;
        float rotation = 0;
        Vector3 scale = Vector3::One();
        float cosRotation = 1, sinRotation = 0;
    };
    const WorldValues& World() const;
    // This transform and every one below it must recompute their world values.
    void MarkChanged();

    GameObject* owner_ = nullptr;
    Vector3 localPosition_;
    float localRotation_ = 0;
    Vector3 localScale_ = Vector3::One();
    mutable WorldValues world_;
    // Invariant: a transform that is out of date has every descendant out of date too, so marking
    // stops at the first one already marked.
    mutable bool worldOutOfDate_ = true;
};

class GameObject {
public:
    // Creates an object under `parent`, or as a root of the active scene when `parent` is none.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deferred: the object and its children are destroyed at the end of this frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps the root object (and its hierarchy) alive through every scene load and unload.
    static void DontDestroyOnLoad(GameObject* root);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isDestroyRequested() const { return destroyRequested_; }
    // Made inside a build that has not ended yet: no hook has run.
    bool isBuilding() const { return building_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    // Counts every change of parent of any object, so that what is cached from an object's parents (a
    // collider's rigidbody) knows when to look again: a move far above an object changes its parents too.
    static std::uint64_t parentChangeCount();
    // Moves the object under a new parent (none: a root of its scene). The local values are kept
    // unless `keepWorldPosition`.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    // Moves the object to the end of its parent's children (or of its scene's roots): drawn after
    // its siblings, so on top of them, and hit first by the pointer.
    void SetAsLastSibling();
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const { return children_.at(index).get(); }
    GameObject* FindChild(std::string_view name) const;
    Scene* scene() const;
    // Changes whenever an object joins, leaves or moves within the hierarchy below this one (this
    // one included), so that a layout over the hierarchy can tell when to run again.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->type_ = &ComponentType::Of<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Lookups by type: T is a component class, a base of some or an interface that some implement.
    // Every component counts, enabled or not, until its destruction at the end of the frame. Each
    // component asked costs a comparison (component_type.h).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = c->As<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = c->As<T>()) found.push_back(t);
        return found;
    }
    // Calls `visit` on each component of type T, in the order they were added, without making a
    // list (for per-frame walks).
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& c : components_)
            if (auto* t = c->As<T>()) visit(*t);
    }
    // On this object or a descendant, depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    Ref<GameObject> ref() const { return {const_cast<GameObject*>(this), token_}; }

private:
    friend class World;
    friend class Scene;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    // Takes the object out of its parent's children or its scene's roots, with its ownership.
    std::unique_ptr<GameObject> DetachFromOwner();
    // Moves the hierarchy version of this object and of every one above it.
    void NoteHierarchyChanged();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        ForEachComponent<T>([&](T& t) { found.push_back(&t); });
        for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
    }

    std::string name_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool building_ = false;  // made inside a build that has not ended yet
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::uint64_t hierarchyVersion_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::shared_ptr<AliveToken> token_ = std::make_shared<AliveToken>();
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// Brackets the making of an object hierarchy (a scene description, a template recipe): objects
// made inside come alive together when the outermost build ends.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace platform
