#include "platform/core/object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"

namespace platform {
namespace {
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

float SafeDivide(float a, float b) { return std::abs(b) > 1e-9f ? a / b : 0.0f; }

// Only ever compared for a change, so it needs no reset between tests.
std::uint64_t parentChanges = 0;
}  // namespace

// --- Transform ---------------------------------------------------------------------------------

Transform* Transform::parent() const { return owner_->parent() ? &owner_->parent()->transform() : nullptr; }

void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkChanged();
}

void Transform::MarkChanged() {
    if (worldOutOfDate_) return;
    worldOutOfDate_ = true;
    for (const auto& child : owner_->children()) child->transform().MarkChanged();
}

const Transform::WorldValues& Transform::World() const {
    if (!worldOutOfDate_) return world_;
    WorldValues w;
    if (const Transform* p = parent()) {
        const WorldValues& up = p->World();
        w.position = p->TransformPoint(localPosition_);
        w.rotation = up.rotation + localRotation_;
        w.scale = {up.scale.x * localScale_.x, up.scale.y * localScale_.y, up.scale.z * localScale_.z};
    } else {
        w.position = localPosition_;
        w.rotation = localRotation_;
        w.scale = localScale_;
    }
    const float radians = w.rotation * kDegreesToRadians;
    w.cosRotation = std::cos(radians);
    w.sinRotation = std::sin(radians);
    world_ = w;
    worldOutOfDate_ = false;
    return world_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    SetLocalRotation(worldDegrees - (p ? p->rotation() : 0.0f));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldValues& w = World();
    const Vector3 v{local.x * w.scale.x, local.y * w.scale.y, local.z * w.scale.z};
    return w.position +
           Vector3{v.x * w.cosRotation - v.y * w.sinRotation, v.x * w.sinRotation + v.y * w.cosRotation, v.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const WorldValues& w = World();
    const Vector3 d = world - w.position;
    // Turning back by the rotation: cos(-a) = cos a, sin(-a) = -sin a.
    const Vector3 v{d.x * w.cosRotation + d.y * w.sinRotation, -d.x * w.sinRotation + d.y * w.cosRotation,
                    d.z};
    return {SafeDivide(v.x, w.scale.x), SafeDivide(v.y, w.scale.y), SafeDivide(v.z, w.scale.z)};
}

// --- GameObject --------------------------------------------------------------------------------

GameObject::GameObject(std::string name) : name_(std::move(name)) { transform_.owner_ = this; }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    LE_ASSERT_MAIN_THREAD();
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
        parent->NoteHierarchyChanged();
    } else {
        Scene* scene = SceneManager::TargetForNewRoots();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
    // Made inside a build, or under an object of one: it comes alive with that build.
    if (World::IsBuilding() || (parent && parent->building_)) {
        raw->building_ = true;
        World::NoteBuilt(*raw);
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    if (object) World::RequestDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (component) World::RequestDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root != object) LogWarning("DontDestroyOnLoad applies to root objects; keeping all of {}", root->name());
    Scene* to = SceneManager::PersistentScene();
    if (root->scene_ == to) return;
    to->roots_.push_back(root->DetachFromOwner());
    root->scene_ = to;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    if (building_) return;
    const bool isActive = activeInHierarchy();
    if (!wasActive && isActive) World::Activate(*this);
    if (wasActive && !isActive) World::Deactivate(*this);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    for (const GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            LE_ASSERT(false, "an object cannot become a child of its own descendant");
            LogError("{} cannot become a child of its own descendant", name_);
            return;
        }
    const Vector3 worldPosition = transform_.position();
    const float worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();

    Scene* oldScene = scene();
    std::unique_ptr<GameObject> self = DetachFromOwner();

    parent_ = newParent;
    if (newParent) {
        scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_ = oldScene;
        oldScene->roots_.push_back(std::move(self));
    }
    NoteHierarchyChanged();
    ++parentChanges;
    transform_.MarkChanged();
    if (keepWorldPosition) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->transform_.lossyScale() : Vector3::One();
        transform_.SetLocalScale({SafeDivide(worldScale.x, parentScale.x),
                                  SafeDivide(worldScale.y, parentScale.y),
                                  SafeDivide(worldScale.z, parentScale.z)});
    }
    if (building_) return;
    const bool isActive = activeInHierarchy();
    if (!wasActive && isActive) World::Activate(*this);
    if (wasActive && !isActive) World::Deactivate(*this);
}

void GameObject::SetAsLastSibling() {
    if (!parent_ && !scene_) return;
    auto& owner = parent_ ? parent_->children_ : scene_->roots_;
    const auto it = std::find_if(owner.begin(), owner.end(), [&](const auto& o) { return o.get() == this; });
    if (it == owner.end() || it + 1 == owner.end()) return;
    std::rotate(it, it + 1, owner.end());
    if (parent_) parent_->NoteHierarchyChanged();
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& owner = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(owner.begin(), owner.end(), [&](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    owner.erase(it);
    if (parent_) parent_->NoteHierarchyChanged();
    return self;
}

void GameObject::NoteHierarchyChanged() {
    for (GameObject* o = this; o; o = o->parent_) ++o->hierarchyVersion_;
}

std::uint64_t GameObject::parentChangeCount() { return parentChanges; }

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    if (building_ || !activeInHierarchy()) return;
    c.created_ = true;
    World::Invoke(c, "OnCreate", [&] { c.OnCreate(); });
    if (c.enabled_ && activeInHierarchy() && !c.destroyRequested_) World::BringToLife(c);
}

BuildScope::BuildScope() { World::BeginBuild(); }
BuildScope::~BuildScope() { World::EndBuild(); }

}  // namespace platform
