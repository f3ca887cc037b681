#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/time/time.h"
#include "platform/tween/tween_transform.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using platform::GameObject;
using platform::Rigidbody2D;
using platform::RigidbodyType2D;

enum class BodyKind { Static, Kinematic, Dynamic };

class EnterCounter : public platform::Component {
public:
    int enters = 0;
    const GameObject* last = nullptr;
    void OnTriggerEnter(platform::Collider2D& other) override {
        ++enters;
        last = &other.gameObject();
    }
};

class PhysicsTest : public testing_support::EngineFixture {
protected:
    template <class Shape>
    EnterCounter* Make(const char* name, platform::Vector3 at, bool dynamic = false) {
        return Make<Shape>(name, at, dynamic ? BodyKind::Dynamic : BodyKind::Static);
    }
    template <class Shape>
    EnterCounter* Make(const char* name, platform::Vector3 at, BodyKind kind) {
        auto* o = GameObject::Create(name);
        o->transform().SetLocalPosition(at);
        o->AddComponent<Shape>();
        if (kind != BodyKind::Static)
            o->AddComponent<Rigidbody2D>()->bodyType =
                kind == BodyKind::Dynamic ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic;
        return o->AddComponent<EnterCounter>();
    }
    // Enough frames for a fixed step to run.
    void StepPhysics() { StepSeconds(0.05f); }
};

TEST_F(PhysicsTest, ADynamicBodyEntersAStaticOneOnceAndBothHearIt) {
    auto* player = Make<platform::CircleCollider2D>("Player", {0, 0}, true);
    auto* monster = Make<platform::BoxCollider2D>("Monster", {5, 0});
    StepPhysics();
    EXPECT_EQ(player->enters, 0);
    monster->gameObject().transform().SetLocalPosition({0.5f, 0});
    StepPhysics();
    StepPhysics();
    EXPECT_EQ(player->enters, 1);
    EXPECT_EQ(monster->enters, 1);
    EXPECT_EQ(player->last, &monster->gameObject());
}

// Only a pair with a dynamic body touches: the creature meets static and kinematic colliders and
// other dynamic ones, whichever of the two moves into the other.
TEST_F(PhysicsTest, OnlyPairsWithADynamicBodyTouch) {
    struct Case {
        BodyKind a, b;
        bool touches;
    };
    const std::vector<Case> cases = {
        {BodyKind::Static, BodyKind::Static, false},       {BodyKind::Static, BodyKind::Kinematic, false},
        {BodyKind::Kinematic, BodyKind::Kinematic, false}, {BodyKind::Dynamic, BodyKind::Static, true},
        {BodyKind::Dynamic, BodyKind::Kinematic, true},    {BodyKind::Dynamic, BodyKind::Dynamic, true},
    };
    for (bool aMoves : {false, true}) {
        std::vector<std::pair<EnterCounter*, EnterCounter*>> pairs;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const float x = static_cast<float>(i) * 10 + (aMoves ? 100 : 0);
            pairs.emplace_back(Make<platform::CircleCollider2D>("A", {x - 3, 0}, cases[i].a),
                               Make<platform::BoxCollider2D>("B", {x, 0}, cases[i].b));
        }
        StepPhysics();
        for (auto& [a, b] : pairs) {
            GameObject& mover = (aMoves ? a : b)->gameObject();
            mover.transform().Translate({aMoves ? 3.0f : -3.0f, 0, 0});
        }
        StepPhysics();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "case " << i << (aMoves ? ", a moves" : ", b moves"));
            EXPECT_EQ(pairs[i].first->enters, cases[i].touches ? 1 : 0);
            EXPECT_EQ(pairs[i].second->enters, cases[i].touches ? 1 : 0);
        }
    }
}

// A collider belongs to the rigidbody on its object or its nearest parent, and follows it as
// rigidbodies come and go and objects change parent.
TEST_F(PhysicsTest, TheAttachedRigidbodyFollowsAddsRemovalsAndNewParents) {
    GameObject* grandparent = GameObject::Create("Grandparent");
    GameObject* parent = GameObject::Create("Parent", grandparent);
    GameObject* other = GameObject::Create("Other");
    auto* otherBody = other->AddComponent<Rigidbody2D>();
    GameObject* child = GameObject::Create("Child", parent);
    auto* collider = child->AddComponent<platform::CircleCollider2D>();
    Make<platform::CircleCollider2D>("Probe", {0, 0});  // static: only a dynamic collider meets it
    Rigidbody2D* parentBody = nullptr;
    Rigidbody2D* grandparentBody = grandparent->AddComponent<Rigidbody2D>();
    grandparentBody->bodyType = RigidbodyType2D::Kinematic;

    struct Change {
        const char* name;
        std::function<void()> apply;
        std::function<Rigidbody2D*()> attached;
        bool touching;
    };
    const std::vector<Change> changes = {
        {"a kinematic grandparent", [] {}, [&] { return grandparentBody; }, false},
        {"a rigidbody added to the parent", [&] { parentBody = parent->AddComponent<Rigidbody2D>(); },
         [&] { return parentBody; }, true},
        {"the parent's rigidbody destroyed", [&] { GameObject::Destroy(parentBody); },
         [&] { return grandparentBody; }, false},
        {"the grandparent turned dynamic", [&] { grandparentBody->bodyType = RigidbodyType2D::Dynamic; },
         [&] { return grandparentBody; }, true},
        {"the parent moved away from the grandparent", [&] { parent->SetParent(nullptr); },
         [] { return nullptr; }, false},
        {"the child moved under another rigidbody", [&] { child->SetParent(other); },
         [&] { return otherBody; }, true},
        {"the child given its own kinematic rigidbody",
         [&] { child->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic; },
         [&] { return child->GetComponent<Rigidbody2D>(); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        StepPhysics();
        EXPECT_EQ(collider->attachedRigidbody(), change.attached());
        EXPECT_EQ(platform::Physics2D::TouchingPairCount(), change.touching ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, CollidersOfOneRigidbodyNeverTouchEachOther) {
    auto* body = Make<platform::CircleCollider2D>("Body", {0, 0}, true);
    GameObject* part = GameObject::Create("Part", &body->gameObject());
    part->AddComponent<platform::BoxCollider2D>();
    auto* partEnters = part->AddComponent<EnterCounter>();
    StepPhysics();
    EXPECT_EQ(body->enters, 0);
    EXPECT_EQ(platform::Physics2D::TouchingPairCount(), 0u);

    // Each still meets the others: a static probe is entered by both.
    auto* probe = Make<platform::BoxCollider2D>("Probe", {0, 0});
    StepPhysics();
    EXPECT_EQ(probe->enters, 2);
    EXPECT_EQ(body->enters, 1);
    EXPECT_EQ(partEnters->enters, 1);
}

// A monster rescaled at level-up, or the creature grown, rebuilds its shape; the pair was touching
// and still is, so nobody is entered again. A pair that really stops touching enters again later.
TEST_F(PhysicsTest, APairTouchingThroughARebuildIsEnteredOnce) {
    auto* creature = Make<platform::CapsuleCollider2D>("Creature", {0, 0}, true);
    auto* monster = Make<platform::BoxCollider2D>("Monster", {0.6f, 0});
    auto* box = monster->GetComponent<platform::BoxCollider2D>();
    // Each row is the state before a step: scales, the monster's width, whether it has a kinematic body.
    struct Row {
        const char* name;
        float monsterScale, creatureScale, monsterWidth;
        bool monsterKinematic;
        int enters;
        bool touching;
    };
    const std::vector<Row> rows = {
        {"first touch", 1, 1, 1, false, 1, true},
        {"the monster grown", 2, 1, 1, false, 1, true},
        {"the creature grown", 2, 1.5f, 1, false, 1, true},
        {"the monster shrunk", 0.5f, 1.5f, 1, false, 1, true},
        {"the monster's shape widened", 0.5f, 1.5f, 3, false, 1, true},
        {"the monster given a kinematic body", 0.5f, 1.5f, 3, true, 1, true},
        {"the monster shrunk away", 0.01f, 1.5f, 3, true, 1, false},
        {"the monster grown back", 1, 1.5f, 3, true, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        monster->transform().SetLocalScale({row.monsterScale, row.monsterScale, 1});
        creature->transform().SetLocalScale({row.creatureScale, row.creatureScale, 1});
        box->size.x = row.monsterWidth;
        if (row.monsterKinematic && !monster->GetComponent<Rigidbody2D>())
            monster->gameObject().AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        StepPhysics();
        EXPECT_EQ(creature->enters, row.enters);
        EXPECT_EQ(monster->enters, row.enters);
        EXPECT_EQ(platform::Physics2D::TouchingPairCount(), row.touching ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, AnAreaTweenedOverAStillCreatureEntersItOnce) {
    auto* creature = Make<platform::CircleCollider2D>("Creature", {0, 0}, true);
    auto* area = Make<platform::CircleCollider2D>("Area", {0, 0});
    area->gameObject().transform().SetLocalScale({0.1f, 0.1f, 1});
    platform::Tweens::Scale(area->gameObject().transform(), 4.0f, 0.5f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(area->gameObject().transform().localScale().x, 4.0f);
    EXPECT_EQ(creature->enters, 1);
    EXPECT_EQ(area->enters, 1);
}

// Fields of a collider changed after it came alive apply at the next step.
TEST_F(PhysicsTest, EditsToAShapeApplyAtTheNextStep) {
    auto* creature = Make<platform::CircleCollider2D>("Creature", {0, 0}, true);
    auto* box =
        Make<platform::BoxCollider2D>("Box", {0, 0})->gameObject().GetComponent<platform::BoxCollider2D>();
    box->offset = {5, 0};
    auto* circle = Make<platform::CircleCollider2D>("Circle", {3, 0})
                       ->gameObject()
                       .GetComponent<platform::CircleCollider2D>();
    StepPhysics();
    EXPECT_EQ(creature->enters, 0);
    box->offset = {0.2f, 0};
    StepPhysics();
    EXPECT_EQ(creature->enters, 1);
    circle->radius = 2.8f;
    StepPhysics();
    EXPECT_EQ(creature->enters, 2);
}

TEST_F(PhysicsTest, ACapsuleOfSeveralPartsReportsOneEnterPerPair) {
    auto* player = Make<platform::CapsuleCollider2D>("Player", {0, 0}, true);
    Make<platform::BoxCollider2D>("Wide", {0, 0})
        ->gameObject()
        .GetComponent<platform::BoxCollider2D>()
        ->size = {3, 3};
    StepPhysics();
    EXPECT_EQ(player->enters, 1);
    EXPECT_EQ(platform::Physics2D::TouchingPairCount(), 1u);
}

TEST_F(PhysicsTest, AnInactiveObjectLeavesTheWorldAndEntersAgainWhenBack) {
    auto* player = Make<platform::CircleCollider2D>("Player", {0, 0}, true);
    auto* monster = Make<platform::CircleCollider2D>("Monster", {0.1f, 0});
    StepPhysics();
    monster->gameObject().SetActive(false);
    StepPhysics();
    EXPECT_EQ(platform::Physics2D::TouchingPairCount(), 0u);
    monster->gameObject().SetActive(true);
    StepPhysics();
    EXPECT_EQ(player->enters, 2);
}

TEST_F(PhysicsTest, NoStepsRunWhileTimeIsStopped) {
    auto* player = Make<platform::CircleCollider2D>("Player", {0, 0}, true);
    Make<platform::CircleCollider2D>("Monster", {0.1f, 0});
    platform::Time::SetTimeScale(0);
    StepPhysics();
    EXPECT_EQ(player->enters, 0);
}

TEST_F(PhysicsTest, BoundsFollowTheShapeScaleAndRotation) {
    auto* o = GameObject::Create("Box");
    o->transform().SetLocalPosition({1, 2});
    o->transform().SetLocalScale({2, 1, 1});
    auto* box = o->AddComponent<platform::BoxCollider2D>();
    box->size = {1, 2};
    auto b = box->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-5);
    EXPECT_NEAR(b.size.x, 2, 1e-5);
    EXPECT_NEAR(b.size.y, 2, 1e-5);
    o->transform().SetLocalRotation(90);
    b = box->bounds();
    EXPECT_NEAR(b.size.x, 2, 1e-4);
    EXPECT_NEAR(b.size.y, 2, 1e-4);
    o->transform().SetLocalScale({1, 1, 1});
    b = box->bounds();
    EXPECT_NEAR(b.size.x, 2, 1e-4);
    EXPECT_NEAR(b.size.y, 1, 1e-4);
}

TEST_F(PhysicsTest, TheStepAndTheCollidersAreCaughtOffTheMainThread) {
    auto* collider = GameObject::Create("Box")->AddComponent<platform::BoxCollider2D>();
    testing_support::ExpectCaughtOffMainThread({
        {"Physics2D::Step", [] { platform::Physics2D::Step(0.02f); }},
        {"Physics2D::TouchingPairCount", [] { (void)platform::Physics2D::TouchingPairCount(); }},
        {"Collider2D::bounds", [collider] { (void)collider->bounds(); }},
        {"Collider2D::attachedRigidbody", [collider] { (void)collider->attachedRigidbody(); }},
    });
}

}  // namespace
