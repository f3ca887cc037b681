// Component lookups by type: a component's own class, a base, an interface it implements (also one
// laid out ahead of its Component part), none; first of several; what is disabled, inactive or
// about to be destroyed.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "support/engine_fixture.h"

namespace {

using platform::Component;
using platform::GameObject;

class Clickable {
public:
    virtual ~Clickable() = default;
    virtual int Clicks() const = 0;
};

class Shape : public Component {};
class Circle : public Shape {};
class Square : public Shape, public Clickable {
public:
    int Clicks() const override { return 4; }
};
// The interface comes first in memory here, so that its part lies apart from the Component part.
class Badge : public Clickable, public Component {
public:
    int Clicks() const override { return 7; }
    int padding[3] = {};
};
class Unrelated : public Component {};

class ComponentLookupTest : public testing_support::EngineFixture {};

TEST_F(ComponentLookupTest, FindsAComponentByItsClassABaseOrAnInterfaceAndNothingUnrelated) {
    GameObject* object = GameObject::Create("Object");
    auto* circle = object->AddComponent<Circle>();
    auto* square = object->AddComponent<Square>();
    auto* badge = object->AddComponent<Badge>();
    // Twice each: the first lookup learns the answer, the second reads it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(object->GetComponent<Circle>(), circle);
        EXPECT_EQ(object->GetComponent<Shape>(), circle) << "the first that is one";
        EXPECT_EQ(object->GetComponent<Square>(), square);
        EXPECT_EQ(object->GetComponent<Component>(), circle);
        EXPECT_EQ(object->GetComponent<Clickable>(), static_cast<Clickable*>(square));
        EXPECT_EQ(object->GetComponent<Badge>(), badge);
        EXPECT_EQ(object->GetComponent<Unrelated>(), nullptr);
        EXPECT_EQ(square->As<Clickable>()->Clicks(), 4);
        EXPECT_EQ(badge->As<Clickable>(), static_cast<Clickable*>(badge));
        EXPECT_EQ(badge->As<Clickable>()->Clicks(), 7);
        EXPECT_EQ(circle->As<Clickable>(), nullptr);
    }
    EXPECT_EQ(object->GetComponents<Shape>(), (std::vector<Shape*>{circle, square}));
    EXPECT_EQ(object->GetComponents<Clickable>(),
              (std::vector<Clickable*>{static_cast<Clickable*>(square), static_cast<Clickable*>(badge)}));
    std::vector<int> clicks;
    object->ForEachComponent<Clickable>([&](const Clickable& c) { clicks.push_back(c.Clicks()); });
    EXPECT_EQ(clicks, (std::vector<int>{4, 7}));

    // Another object of the same classes gets its own components, in its own order.
    GameObject* other = GameObject::Create("Other");
    auto* otherBadge = other->AddComponent<Badge>();
    auto* otherSquare = other->AddComponent<Square>();
    EXPECT_EQ(other->GetComponent<Clickable>(), static_cast<Clickable*>(otherBadge));
    EXPECT_EQ(other->GetComponent<Shape>(), otherSquare);
    EXPECT_EQ(other->GetComponent<Circle>(), nullptr);
}

TEST_F(ComponentLookupTest, ParentsAndChildrenAreSearchedAndInactiveOnesOnlyWhenAsked) {
    GameObject* root = GameObject::Create("Root");
    auto* rootShape = root->AddComponent<Circle>();
    GameObject* hidden = GameObject::Create("Hidden", root);
    auto* hiddenSquare = hidden->AddComponent<Square>();
    hidden->SetActive(false);
    GameObject* shown = GameObject::Create("Shown", root);
    auto* shownBadge = shown->AddComponent<Badge>();
    GameObject* leaf = GameObject::Create("Leaf", hidden);

    EXPECT_EQ(leaf->GetComponentInParent<Clickable>(), static_cast<Clickable*>(hiddenSquare));
    EXPECT_EQ(leaf->GetComponentInParent<Circle>(), rootShape);
    EXPECT_EQ(leaf->GetComponentInParent<Unrelated>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Clickable>(), static_cast<Clickable*>(shownBadge));
    EXPECT_EQ(root->GetComponentInChildren<Clickable>(true), static_cast<Clickable*>(hiddenSquare));
    EXPECT_EQ(root->GetComponentsInChildren<Shape>(), (std::vector<Shape*>{rootShape}));
    EXPECT_EQ(root->GetComponentsInChildren<Shape>(true), (std::vector<Shape*>{rootShape, hiddenSquare}));
}

TEST_F(ComponentLookupTest, DisabledAndDoomedComponentsAreOnTheirObjectButNotFoundInTheScenes) {
    GameObject* object = GameObject::Create("Object");
    auto* disabled = object->AddComponent<Square>();
    disabled->SetEnabled(false);
    auto* doomed = object->AddComponent<Circle>();
    EXPECT_EQ(object->GetComponent<Square>(), disabled);
    EXPECT_EQ(platform::FindObjectOfType<Square>(), nullptr);
    EXPECT_EQ(platform::FindObjectOfType<Clickable>(), nullptr);

    GameObject::Destroy(doomed);
    EXPECT_EQ(object->GetComponent<Circle>(), doomed) << "until the end of the frame";
    Step();
    EXPECT_EQ(object->GetComponent<Circle>(), nullptr);
    EXPECT_EQ(object->GetComponent<Shape>(), disabled);

    GameObject* badgeObject = GameObject::Create("Badge");
    auto* badge = badgeObject->AddComponent<Badge>();
    EXPECT_EQ(platform::FindObjectOfType<Clickable>(), static_cast<Clickable*>(badge));
    badgeObject->SetActive(false);
    EXPECT_EQ(platform::FindObjectOfType<Clickable>(), nullptr);
    EXPECT_EQ(badgeObject->GetComponent<Clickable>(), static_cast<Clickable*>(badge));
}

}  // namespace
