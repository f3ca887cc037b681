#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace platform {
namespace {

constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float kMinimumExtent = 1e-4f;

// Counts the rigidbodies made and destroyed. Only ever compared for a change, so it needs no reset;
// it starts at 1 so that no collider's "never looked up" matches it.
std::uint64_t rigidbodyChanges = 1;

std::uint64_t AttachmentVersion() {
    return GameObject::parentChangeCount() + rigidbodyChanges;
}

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Ref<Rigidbody2D> RefTo(Rigidbody2D* rigidbody) {
    return rigidbody ? rigidbody->RefAs<Rigidbody2D>() : Ref<Rigidbody2D>{};
}

b2BodyType BodyTypeFor(const Rigidbody2D* rigidbody) {
    if (!rigidbody) return b2_staticBody;
    return rigidbody->bodyType == RigidbodyType2D::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

// A collider's place in the world and what its body was last built and placed from, so that a step
// rebuilds or moves only what changed.
struct Body {
    explicit Body(Collider2D* c) : collider(c) {}

    Collider2D* collider;
    b2Body* body = nullptr;
    Collider2D::PartList builtParts{};
    Vector2 builtOffset{};
    Vector3 builtScale{};
    Ref<Rigidbody2D> filteredFor;  // the rigidbody its contacts were last filtered with
    b2Vec2 placedAt{0, 0};
    float placedAngle = 0;
};

using ObjectPair = std::pair<const GameObject*, const GameObject*>;

ObjectPair Ordered(const GameObject* a, const GameObject* b) {
    return a < b ? ObjectPair{a, b} : ObjectPair{b, a};
}

ObjectPair PairOf(b2Contact* contact) {
    return Ordered(&ColliderOf(contact->GetFixtureA())->gameObject(),
                   &ColliderOf(contact->GetFixtureB())->gameObject());
}

// Parts of one object, or of one rigidbody, are one shape: they never touch each other.
class SameShapeFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const Collider2D* a = ColliderOf(fixtureA);
        const Collider2D* b = ColliderOf(fixtureB);
        if (&a->gameObject() == &b->gameObject()) return false;
        const Rigidbody2D* rigidbody = a->attachedRigidbody();
        return rigidbody == nullptr || rigidbody != b->attachedRigidbody();
    }
};

struct PairContacts {
    int fixtures = 0;   // fixture contacts between the two objects
    bool held = false;  // a rebuild took its fixtures away during this step
};

// The pairs of objects touching now, sorted, so that finding, adding and removing one reuse the
// room that earlier pairs left instead of allocating.
class TouchingPairs {
public:
    // Room for a crowded field's contacts from the start, so that touching more pairs than ever
    // before does not grow the list in the middle of play.
    static constexpr std::size_t kReservedPairs = 256;

    TouchingPairs() { pairs_.reserve(kReservedPairs); }
    PairContacts* Find(const ObjectPair& key) {
        const auto it = LowerBound(key);
        return it != pairs_.end() && it->first == key ? &it->second : nullptr;
    }
    PairContacts& FindOrAdd(const ObjectPair& key) {
        const auto it = LowerBound(key);
        if (it != pairs_.end() && it->first == key) return it->second;
        return pairs_.insert(it, {key, PairContacts{}})->second;
    }
    void Remove(const ObjectPair& key) {
        const auto it = LowerBound(key);
        if (it != pairs_.end() && it->first == key) pairs_.erase(it);
    }
    std::size_t size() const { return pairs_.size(); }

private:
    using Entry = std::pair<ObjectPair, PairContacts>;
    std::vector<Entry>::iterator LowerBound(const ObjectPair& key) {
        return std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                [](const Entry& entry, const ObjectPair& k) { return entry.first < k; });
    }
    std::vector<Entry> pairs_;
};

// Contacts are only counted and queued here: the world must not change inside a step.
class ContactQueue : public b2ContactListener {
public:
    TouchingPairs touching;
    std::vector<std::pair<Ref<Component>, Ref<Component>>> entered;

    ContactQueue() { entered.reserve(TouchingPairs::kReservedPairs); }

    void BeginContact(b2Contact* contact) override {
        PairContacts& pair = touching.FindOrAdd(PairOf(contact));
        if (pair.fixtures++ == 0 && !pair.held)
            entered.emplace_back(ColliderOf(contact->GetFixtureA())->ref(),
                                 ColliderOf(contact->GetFixtureB())->ref());
    }
    void EndContact(b2Contact* contact) override {
        const ObjectPair key = PairOf(contact);
        PairContacts* pair = touching.Find(key);
        if (!pair || --pair->fixtures > 0) return;
        if (!rebuilding_) {
            touching.Remove(key);
        } else if (!pair->held) {
            pair->held = true;
            held_.push_back(key);
        }
    }

    // Runs `rebuild`, whose ended contacts keep their pairs touching until the step has found
    // the rebuilt shape's contacts: a pair that still touches then is not entered again.
    template <class Rebuild>
    void KeepingPairs(Rebuild rebuild) {
        rebuilding_ = true;
        rebuild();
        rebuilding_ = false;
    }
    // After the step: held pairs that found no contact again no longer touch.
    void ReleaseHeldPairs() {
        for (const ObjectPair& key : held_) {
            PairContacts* pair = touching.Find(key);
            if (!pair) continue;
            if (pair->fixtures == 0)
                touching.Remove(key);
            else
                pair->held = false;
        }
        held_.clear();
    }

private:
    bool rebuilding_ = false;
    std::vector<ObjectPair> held_;
};

struct PhysicsWorld {
    b2World world{b2Vec2(0, 0)};
    SameShapeFilter filter;
    ContactQueue contacts;
    std::vector<Body> bodies;  // in the order the colliders came alive, so a replay steps identically

    PhysicsWorld() {
        world.SetAllowSleeping(false);  // bodies moved by SetTransform would fall asleep and report nothing
        world.SetContactFilter(&filter);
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

void BuildFixtures(Body& entry, const Collider2D::PartList& parts, Vector3 scale) {
    for (b2Fixture* f = entry.body->GetFixtureList(); f;) {
        b2Fixture* next = f->GetNext();
        entry.body->DestroyFixture(f);
        f = next;
    }
    const Vector2 offset = entry.collider->offset;
    const float sx = std::max(std::abs(scale.x), kMinimumExtent),
                sy = std::max(std::abs(scale.y), kMinimumExtent);
    for (const auto& part : parts) {
        b2FixtureDef def;
        def.isSensor = true;
        def.userData.pointer = reinterpret_cast<uintptr_t>(entry.collider);
        const b2Vec2 center((part.center.x + offset.x) * sx, (part.center.y + offset.y) * sy);
        if (part.kind == Collider2D::Part::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = center;
            circle.m_radius = std::max(part.size.x / 2 * std::max(sx, sy), kMinimumExtent);
            def.shape = &circle;
            entry.body->CreateFixture(&def);
        } else {
            b2PolygonShape box;
            box.SetAsBox(std::max(part.size.x / 2 * sx, kMinimumExtent),
                         std::max(part.size.y / 2 * sy, kMinimumExtent), center, 0);
            def.shape = &box;
            entry.body->CreateFixture(&def);
        }
    }
    entry.builtParts = parts;
    entry.builtOffset = offset;
    entry.builtScale = scale;
}

void Sync(PhysicsWorld& physics, Body& entry) {
    const Collider2D& c = *entry.collider;
    Rigidbody2D* rigidbody = c.attachedRigidbody();
    const b2BodyType type = BodyTypeFor(rigidbody);
    const Transform& t = c.gameObject().transform();
    const Vector3 position = t.position();
    const b2Vec2 at(position.x, position.y);
    const float angle = t.rotation() * kDegreesToRadians;
    const Vector3 scale = t.lossyScale();
    const Collider2D::PartList parts = c.Parts();

    if (!entry.body) {
        b2BodyDef def;
        def.type = type;
        def.fixedRotation = true;
        def.gravityScale = 0;
        def.position = at;
        def.angle = angle;
        entry.body = physics.world.CreateBody(&def);
        BuildFixtures(entry, parts, scale);
        entry.filteredFor = RefTo(rigidbody);
        entry.placedAt = at;
        entry.placedAngle = angle;
        return;
    }
    bool place = !(at == entry.placedAt) || angle != entry.placedAngle;
    // Placing the body again makes the step look for the contacts that a new type or filter allows.
    if (entry.body->GetType() != type) {
        physics.contacts.KeepingPairs([&] { entry.body->SetType(type); });
        place = true;
    }
    if (entry.filteredFor.Get() != rigidbody) {
        for (b2Fixture* f = entry.body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        entry.filteredFor = RefTo(rigidbody);
        place = true;
    }
    if (!(scale == entry.builtScale) || !(c.offset == entry.builtOffset) || !(parts == entry.builtParts))
        physics.contacts.KeepingPairs([&] { BuildFixtures(entry, parts, scale); });
    if (place) {
        entry.body->SetTransform(at, angle);
        entry.placedAt = at;
        entry.placedAngle = angle;
    }
}

void RemoveBody(const Collider2D* collider) {
    auto& w = WorldPtr();
    if (!w) return;
    auto it = std::find_if(w->bodies.begin(), w->bodies.end(),
                           [&](const Body& b) { return b.collider == collider; });
    if (it == w->bodies.end()) return;
    if (it->body) w->world.DestroyBody(it->body);
    w->bodies.erase(it);
}

// To the components the object has now: removals wait for the end of the frame, so the ones a hook
// adds come after them in the list and are left out.
void Deliver(Collider2D& self, Collider2D& other) {
    const Ref<GameObject> object = self.gameObject().ref();
    const std::size_t count = object->components().size();
    for (std::size_t i = 0; i < count && object && i < object->components().size(); ++i)
        if (Component* c = object->components()[i].get(); c->isActiveAndEnabled())
            World::Invoke(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
}

}  // namespace

Collider2D::~Collider2D() {
    RemoveBody(this);
}

void Collider2D::OnEnable() {
    ThePhysics().bodies.emplace_back(this);
}

void Collider2D::OnDisable() {
    RemoveBody(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    LE_ASSERT_MAIN_THREAD();
    const std::uint64_t version = AttachmentVersion();
    if (version != attachedVersion_) {
        attached_ = RefTo(gameObject().GetComponentInParent<Rigidbody2D>());
        attachedVersion_ = version;
    }
    return attached_.Get();
}

Bounds Collider2D::bounds() const {
    LE_ASSERT_MAIN_THREAD();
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
        for (Vector2 corner :
             {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{-h.x, h.y}, Vector2{h.x, h.y}})
            include(part.center + corner);
    }
    if (lo.x > hi.x) return {{origin.x, origin.y}, {}};
    return {(lo + hi) / 2, hi - lo};
}

void Collider2D::PartList::Add(const Part& part) {
    LE_ASSERT(count_ < kCapacity, "a collider has at most three parts");
    if (count_ < kCapacity) parts_[count_++] = part;
}

bool Collider2D::PartList::operator==(const PartList& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

Collider2D::PartList BoxCollider2D::Parts() const {
    PartList parts;
    parts.Add({Part::Kind::Box, {}, size});
    return parts;
}

Collider2D::PartList CircleCollider2D::Parts() const {
    PartList parts;
    parts.Add({Part::Kind::Circle, {}, {radius * 2, radius * 2}});
    return parts;
}

Collider2D::PartList CapsuleCollider2D::Parts() const {
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float diameter = vertical ? size.x : size.y;
    const float length = std::max(vertical ? size.y : size.x, diameter);
    const float between = length - diameter;  // distance between the two end circles' centres
    const Vector2 end = vertical ? Vector2{0, between / 2} : Vector2{between / 2, 0};
    PartList parts;
    parts.Add({Part::Kind::Circle, end, {diameter, diameter}});
    parts.Add({Part::Kind::Circle, Vector2{} - end, {diameter, diameter}});
    if (between > 0)
        parts.Add({Part::Kind::Box, {}, vertical ? Vector2{diameter, between} : Vector2{between, diameter}});
    return parts;
}

Rigidbody2D::Rigidbody2D() {
    ++rigidbodyChanges;
}

Rigidbody2D::~Rigidbody2D() {
    ++rigidbodyChanges;
}

void Physics2D::Step(float seconds) {
    LE_ASSERT_MAIN_THREAD();
    auto& physics = ThePhysics();
    for (auto& body : physics.bodies) Sync(physics, body);
    physics.world.Step(seconds, kVelocityIterations, kPositionIterations);
    physics.contacts.ReleaseHeldPairs();
    // Taken out of the queue while the hooks run, and given back with its room for the next step.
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
    entered.clear();
    if (auto& w = WorldPtr(); w && w->contacts.entered.empty()) w->contacts.entered.swap(entered);
}

void Physics2D::Reset() {
    LE_ASSERT_MAIN_THREAD();
    WorldPtr().reset();
}

std::size_t Physics2D::TouchingPairCount() {
    LE_ASSERT_MAIN_THREAD();
    auto& w = WorldPtr();
    return w ? w->contacts.touching.size() : 0;
}

const ResetRegistration kReset{ResetStage::ClearState, &Physics2D::Reset};

}  // namespace platform
