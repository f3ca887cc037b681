// Cached world values must follow every change above them: each case warms the caches of a small
// hierarchy, changes one thing, and compares the world values with ones composed afresh from the
// local values up the chain.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "support/engine_fixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;

struct WorldValues {
    Vector3 position;
    float rotation = 0;
    Vector3 scale;
};

// Composed from the local values, with nothing cached.
WorldValues Compose(const GameObject& object) {
    const auto& t = object.transform();
    if (!object.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
    const WorldValues up = Compose(*object.parent());
    const float radians = up.rotation * std::numbers::pi_v<float> / 180;
    const Vector3 l = t.localPosition();
    const Vector3 v{l.x * up.scale.x, l.y * up.scale.y, l.z * up.scale.z};
    const Vector3 s = t.localScale();
    return {up.position + Vector3{v.x * std::cos(radians) - v.y * std::sin(radians),
                                  v.x * std::sin(radians) + v.y * std::cos(radians), v.z},
            up.rotation + t.localRotation(),
            {up.scale.x * s.x, up.scale.y * s.y, up.scale.z * s.z}};
}

// top → middle → leaf, and a second root `other` to move things under.
struct Tree {
    GameObject* top;
    GameObject* middle;
    GameObject* leaf;
    GameObject* other;
};

Tree MakeTree() {
    Tree tree{};
    tree.top = GameObject::Create("Top");
    tree.middle = GameObject::Create("Middle", tree.top);
    tree.leaf = GameObject::Create("Leaf", tree.middle);
    tree.other = GameObject::Create("Other");
    tree.top->transform().SetLocalPosition({1, 2, 0});
    tree.top->transform().SetLocalRotation(30);
    tree.middle->transform().SetLocalPosition({3, 0, 0});
    tree.middle->transform().SetLocalScale({2, 2, 1});
    tree.leaf->transform().SetLocalPosition({0, 1, 0});
    tree.other->transform().SetLocalPosition({-4, 5, 0});
    tree.other->transform().SetLocalRotation(-90);
    tree.other->transform().SetLocalScale({0.5f, 3, 1});
    return tree;
}

void ExpectMatchesComposed(const GameObject& object, const std::string& label) {
    const WorldValues expected = Compose(object);
    const auto& t = object.transform();
    constexpr float kTolerance = 1e-4f;
    EXPECT_NEAR(t.position().x, expected.position.x, kTolerance) << label << " " << object.name();
    EXPECT_NEAR(t.position().y, expected.position.y, kTolerance) << label << " " << object.name();
    EXPECT_NEAR(t.rotation(), expected.rotation, kTolerance) << label << " " << object.name();
    EXPECT_NEAR(t.lossyScale().x, expected.scale.x, kTolerance) << label << " " << object.name();
    EXPECT_NEAR(t.lossyScale().y, expected.scale.y, kTolerance) << label << " " << object.name();
}

class TransformCacheTest : public testing_support::EngineFixture {};

TEST_F(TransformCacheTest, WorldValuesFollowEveryChangeAboveThem) {
    struct Case {
        std::string name;
        std::function<void(Tree&)> change;
    };
    const std::vector<Case> cases{
        {"top moved",
         [](Tree& t) {
             t.top->transform().SetLocalPosition({-2, 7, 0});
         }},
        {"top turned", [](Tree& t) { t.top->transform().SetLocalRotation(135); }},
        {"middle scaled",
         [](Tree& t) {
             t.middle->transform().SetLocalScale({-1, 0.25f, 1});
         }},
        {"top placed in the world",
         [](Tree& t) {
             t.top->transform().SetPosition({9, 9, 0});
         }},
        {"middle turned in the world", [](Tree& t) { t.middle->transform().SetRotation(10); }},
        {"middle moved under another root", [](Tree& t) { t.middle->SetParent(t.other); }},
        {"middle moved keeping its world place", [](Tree& t) { t.middle->SetParent(t.other, true); }},
        {"middle made a root", [](Tree& t) { t.middle->SetParent(nullptr); }},
        {"leaf moved under another root", [](Tree& t) { t.leaf->SetParent(t.other); }},
        {"other root moved under the leaf, then the top moved",
         [](Tree& t) {
             t.other->SetParent(t.leaf);
             t.top->transform().SetLocalPosition({0, -3, 0});
         }},
        {"leaf queried between two changes above it",
         [](Tree& t) {
             t.top->transform().SetLocalRotation(90);
             (void)t.leaf->transform().position();
             t.middle->transform().SetLocalPosition({0, 4, 0});
         }},
    };
    for (const Case& c : cases) {
        Tree tree = MakeTree();
        for (GameObject* o : {tree.top, tree.middle, tree.leaf, tree.other})
            ExpectMatchesComposed(*o, "before");
        c.change(tree);
        for (GameObject* o : {tree.top, tree.middle, tree.leaf, tree.other})
            ExpectMatchesComposed(*o, c.name);
        for (GameObject* o : {tree.top, tree.other})
            if (!o->parent()) GameObject::Destroy(o);
        Step();
    }
}

TEST_F(TransformCacheTest, KeepingTheWorldPlaceOnReparentingUsesTheNewParentsCurrentValues) {
    Tree tree = MakeTree();
    const Vector3 before = tree.leaf->transform().position();
    (void)tree.other->transform().position();
    tree.other->transform().SetLocalRotation(45);  // after its cache was warm
    tree.leaf->SetParent(tree.other, true);
    EXPECT_NEAR(tree.leaf->transform().position().x, before.x, 1e-4f);
    EXPECT_NEAR(tree.leaf->transform().position().y, before.y, 1e-4f);
    ExpectMatchesComposed(*tree.leaf, "kept");
}

}  // namespace
