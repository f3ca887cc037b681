#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/engine_reset.h"
#include "platform/object.h"
#include "platform/world.h"

namespace platform {
namespace {

constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float kMinimumExtent = 1e-4f;

struct Body {
    Collider2D* collider;
    b2Body* body = nullptr;
    Vector3 builtScale{};
    bool builtDynamic = false;
    std::size_t builtPartsHash = 0;
};

using ObjectPair = std::pair<const GameObject*, const GameObject*>;

ObjectPair Ordered(const GameObject* a, const GameObject* b) { return a < b ? ObjectPair{a, b} : ObjectPair{b, a}; }

// Contacts are only counted and queued here: the world must not change inside a step.
class ContactQueue : public b2ContactListener {
public:
    std::map<ObjectPair, int> touching;  // fixture contacts per pair of objects
    std::vector<std::pair<Ref<Component>, Ref<Component>>> entered;

    void BeginContact(b2Contact* contact) override {
        auto* a = ColliderOf(contact->GetFixtureA());
        auto* b = ColliderOf(contact->GetFixtureB());
        if (&a->gameObject() == &b->gameObject()) return;
        if (touching[Ordered(&a->gameObject(), &b->gameObject())]++ == 0) entered.emplace_back(a->ref(), b->ref());
    }
    void EndContact(b2Contact* contact) override {
        auto* a = ColliderOf(contact->GetFixtureA());
        auto* b = ColliderOf(contact->GetFixtureB());
        if (&a->gameObject() == &b->gameObject()) return;
        auto it = touching.find(Ordered(&a->gameObject(), &b->gameObject()));
        if (it != touching.end() && --it->second <= 0) touching.erase(it);
    }

private:
    static Collider2D* ColliderOf(b2Fixture* fixture) {
        return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    }
};

struct PhysicsWorld {
    b2World world{b2Vec2(0, 0)};
    ContactQueue contacts;
    std::vector<Body> bodies;  // in the order the colliders came alive, so a replay steps identically

    PhysicsWorld() {
        world.SetAllowSleeping(false);  // bodies moved by SetTransform would fall asleep and report nothing
        world.SetContactListener(&contacts);
    }
};

std::unique_ptr<PhysicsWorld>& WorldPtr() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}

PhysicsWorld& ThePhysics() {
    auto& w = WorldPtr();
    if (!w) w = std::make_unique<PhysicsWorld>();
    return *w;
}

std::size_t HashParts(const std::vector<Collider2D::Part>& parts) {
    std::size_t h = parts.size();
    for (const auto& p : parts)
        for (float v : {p.center.x, p.center.y, p.size.x, p.size.y})
            h = h * 1000003u ^ std::hash<float>{}(v) ^ static_cast<std::size_t>(p.kind);
    return h;
}

void BuildFixtures(Body& entry, Vector3 scale) {
    for (b2Fixture* f = entry.body->GetFixtureList(); f;) {
        b2Fixture* next = f->GetNext();
        entry.body->DestroyFixture(f);
        f = next;
    }
    const auto parts = entry.collider->Parts();
    const float sx = std::max(std::abs(scale.x), kMinimumExtent), sy = std::max(std::abs(scale.y), kMinimumExtent);
    for (const auto& part : parts) {
        b2FixtureDef def;
        def.isSensor = true;
        def.userData.pointer = reinterpret_cast<uintptr_t>(entry.collider);
        const b2Vec2 center((part.center.x + entry.collider->offset.x) * sx,
                            (part.center.y + entry.collider->offset.y) * sy);
        if (part.kind == Collider2D::Part::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = center;
            circle.m_radius = std::max(part.size.x / 2 * std::max(sx, sy), kMinimumExtent);
            def.shape = &circle;
            entry.body->CreateFixture(&def);
        } else {
            b2PolygonShape box;
            box.SetAsBox(std::max(part.size.x / 2 * sx, kMinimumExtent), std::max(part.size.y / 2 * sy, kMinimumExtent),
                         center, 0);
            def.shape = &box;
            entry.body->CreateFixture(&def);
        }
    }
    entry.builtScale = scale;
    entry.builtPartsHash = HashParts(parts);
}

void Sync(Body& entry) {
    Collider2D& c = *entry.collider;
    const bool dynamic = c.GetComponent<Rigidbody2D>() != nullptr;
    auto& w = ThePhysics().world;
    if (entry.body && entry.builtDynamic != dynamic) {
        w.DestroyBody(entry.body);
        entry.body = nullptr;
    }
    const Transform& t = c.gameObject().transform();
    const Vector3 position = t.position();
    const b2Vec2 at(position.x, position.y);
    const float angle = t.rotation() * kDegreesToRadians;
    if (!entry.body) {
        b2BodyDef def;
        def.type = dynamic ? b2_dynamicBody : b2_kinematicBody;
        def.fixedRotation = true;
        def.gravityScale = 0;
        def.position = at;
        def.angle = angle;
        entry.body = w.CreateBody(&def);
        entry.builtDynamic = dynamic;
        BuildFixtures(entry, t.lossyScale());
    } else {
        const Vector3 scale = t.lossyScale();
        if (!(scale == entry.builtScale) || HashParts(c.Parts()) != entry.builtPartsHash) BuildFixtures(entry, scale);
        entry.body->SetTransform(at, angle);
    }
    entry.body->SetLinearVelocity(b2Vec2(0, 0));
}

void RemoveBody(const Collider2D* collider) {
    auto& w = WorldPtr();
    if (!w) return;
    auto it = std::find_if(w->bodies.begin(), w->bodies.end(), [&](const Body& b) { return b.collider == collider; });
    if (it == w->bodies.end()) return;
    if (it->body) w->world.DestroyBody(it->body);
    w->bodies.erase(it);
}

void Deliver(Collider2D& self, Collider2D& other) {
    GameObject& object = self.gameObject();
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.components()) targets.push_back(c->ref());
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled())
            World::Invoke(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
}

}  // namespace

Collider2D::~Collider2D() { RemoveBody(this); }

void Collider2D::OnEnable() { ThePhysics().bodies.push_back(Body{this}); }

void Collider2D::OnDisable() { RemoveBody(this); }

Bounds Collider2D::BoundsOfParts() const {
    const Transform& t = gameObject().transform();
    const Vector3 s = t.lossyScale();
    const float angle = t.rotation() * kDegreesToRadians;
    const float c = std::cos(angle), sn = std::sin(angle);
    const Vector3 origin = t.position();
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    auto include = [&](Vector2 local) {
        const Vector2 scaled{(local.x + offset.x) * s.x, (local.y + offset.y) * s.y};
        const Vector2 p{origin.x + scaled.x * c - scaled.y * sn, origin.y + scaled.x * sn + scaled.y * c};
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (const auto& part : Parts()) {
        const Vector2 e = part.size / 2;
        const Vector2 h = part.kind == Part::Kind::Circle ? Vector2{e.x, e.x} : e;
        for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{-h.x, h.y}, Vector2{h.x, h.y}})
            include(part.center + corner);
    }
    if (lo.x > hi.x) return {{origin.x, origin.y}, {}};
    return {(lo + hi) / 2, hi - lo};
}

std::vector<Collider2D::Part> BoxCollider2D::Parts() const { return {{Part::Kind::Box, {}, size}}; }

std::vector<Collider2D::Part> CircleCollider2D::Parts() const {
    return {{Part::Kind::Circle, {}, {radius * 2, radius * 2}}};
}

std::vector<Collider2D::Part> CapsuleCollider2D::Parts() const {
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float diameter = vertical ? size.x : size.y;
    const float length = std::max(vertical ? size.y : size.x, diameter);
    const float between = length - diameter;  // distance between the two end circles' centres
    const Vector2 end = vertical ? Vector2{0, between / 2} : Vector2{between / 2, 0};
    std::vector<Part> parts{{Part::Kind::Circle, end, {diameter, diameter}},
                            {Part::Kind::Circle, Vector2{} - end, {diameter, diameter}}};
    if (between > 0)
        parts.push_back({Part::Kind::Box, {}, vertical ? Vector2{diameter, between} : Vector2{between, diameter}});
    return parts;
}

void Physics2D::Step(float seconds) {
    auto& physics = ThePhysics();
    for (auto& body : physics.bodies) Sync(body);
    physics.world.Step(seconds, kVelocityIterations, kPositionIterations);
    auto entered = std::move(physics.contacts.entered);
    physics.contacts.entered.clear();
    for (auto& [a, b] : entered) {
        auto* ca = static_cast<Collider2D*>(a.Get());
        auto* cb = static_cast<Collider2D*>(b.Get());
        if (ca && cb && ca->isActiveAndEnabled() && cb->isActiveAndEnabled()) {
            Deliver(*ca, *cb);
            if (cb->isActiveAndEnabled() && ca->isActiveAndEnabled()) Deliver(*cb, *ca);
        }
    }
}

void Physics2D::Reset() { WorldPtr().reset(); }

std::size_t Physics2D::TouchingPairCount() {
    auto& w = WorldPtr();
    return w ? w->contacts.touching.size() : 0;
}

const ResetRegistration kReset{ResetStage::ClearState, &Physics2D::Reset};

}  // namespace platform
