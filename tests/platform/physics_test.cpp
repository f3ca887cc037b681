#include "platform/physics.h"

#include <gtest/gtest.h>

#include "platform/object.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

using platform::GameObject;

// Counts the enters its object hears of and remembers the other side of the latest one, which
// shows that each of a pair is told about its partner.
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
        auto* o = GameObject::Create(name);
        o->transform().SetLocalPosition(at);
        o->AddComponent<Shape>();
        if (dynamic) o->AddComponent<platform::Rigidbody2D>();
        return o->AddComponent<EnterCounter>();
    }
    // Enough frames for a fixed step to run.
    void StepPhysics() { StepSeconds(0.05f); }
};

TEST_F(PhysicsTest, ADynamicBodyEntersAKinematicOneOnceAndBothHearIt) {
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

TEST_F(PhysicsTest, TwoKinematicCollidersNeverTouch) {
    auto* a = Make<platform::BoxCollider2D>("A", {0, 0});
    Make<platform::BoxCollider2D>("B", {0.2f, 0});
    StepPhysics();
    EXPECT_EQ(a->enters, 0);
}

TEST_F(PhysicsTest, ACapsuleOfSeveralPartsReportsOneEnterPerPair) {
    auto* player = Make<platform::CapsuleCollider2D>("Player", {0, 0}, true);
    Make<platform::BoxCollider2D>("Wide", {0, 0})->gameObject().GetComponent<platform::BoxCollider2D>()->size = {3, 3};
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
    // The pair is gone and not merely paused, which is why the return below counts as a second
    // enter.
    EXPECT_EQ(platform::Physics2D::TouchingPairCount(), 0u);
    monster->gameObject().SetActive(true);
    StepPhysics();
    EXPECT_EQ(player->enters, 2);
}

TEST_F(PhysicsTest, NoStepsRunWhileTimeIsStopped) {
    auto* player = Make<platform::CircleCollider2D>("Player", {0, 0}, true);
    Make<platform::CircleCollider2D>("Monster", {0.1f, 0});
    // The two overlap from the start, so a single fixed step would already count an enter; frames
    // still pass, but with a scale of 0 no step comes due.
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
    // The collider's size is multiplied by the object's scale: 1 x 2 with scale (2, 1) gives a box
    // of 2 x 2.
    EXPECT_NEAR(b.center.x, 1, 1e-5);
    EXPECT_NEAR(b.size.x, 2, 1e-5);
    EXPECT_NEAR(b.size.y, 2, 1e-5);
    o->transform().SetLocalRotation(90);
    b = box->bounds();
    // Scale applies before rotation, so the 2 x 2 box keeps its bounds when turned; rotating first
    // would give 4 x 1.
    EXPECT_NEAR(b.size.x, 2, 1e-4);
    EXPECT_NEAR(b.size.y, 2, 1e-4);
    o->transform().SetLocalScale({1, 1, 1});
    b = box->bounds();
    // Without the scale the plain 1 x 2 box remains, and the quarter turn swaps its sides to 2 x
    // 1.
    EXPECT_NEAR(b.size.x, 2, 1e-4);
    EXPECT_NEAR(b.size.y, 1, 1e-4);
}

}  // namespace
