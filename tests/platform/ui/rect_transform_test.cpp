// Rect transforms inside a parent, the canvas's scaling to the screen and its placement over the
// camera, and how the Transform's own scale and rotation act on interface objects.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

struct LayoutCase {
    const char* name;
    RectLayout layout;
    platform::Rect expected;  // in the parent's units, from the parent's pivot
};
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class RectLayoutTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

// The parent is 400 × 200 with its pivot at its centre: it spans x -200..200, y -100..100.
TEST_P(RectLayoutTest, PlacesTheRectangleInItsParent) {
    RectTransform* parent = Rect("Parent", nullptr, Centered({0, 0}, {400, 200}));
    RectTransform* child = Rect("Child", &parent->gameObject(), GetParam().layout);
    const platform::Rect local = child->rect();
    const Vector3 at = child->transform().localPosition();
    const platform::Rect inParent{at.x + local.x, at.y + local.y, local.width, local.height};
    EXPECT_TRUE(RectsNear(inParent, GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"DefaultCentre", {}, {-50, -50, 100, 100}},
        LayoutCase{"TopLeftCorner",
                   {.anchorMin = {0, 1},
                    .anchorMax = {0, 1},
                    .pivot = {0, 1},
                    .anchoredPosition = {10, -20},
                    .sizeDelta = {50, 30}},
                   {-190, 50, 50, 30}},
        LayoutCase{"FullStretch", FullStretch(), {-200, -100, 400, 200}},
        LayoutCase{"StretchWithInsets",
                   {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-20, -40}},
                   {-190, -80, 380, 160}},
        LayoutCase{"BottomBar",
                   {.anchorMin = {0, 0},
                    .anchorMax = {1, 0},
                    .pivot = {0.5f, 0},
                    .anchoredPosition = {0, 10},
                    .sizeDelta = {0, 60}},
                   {-200, -90, 400, 60}},
        LayoutCase{"PivotAtLowerRight", {.pivot = {1, 0}, .sizeDelta = {80, 40}}, {-80, 0, 80, 40}},
        LayoutCase{"PartialAnchorsPlusDelta",
                   {.anchorMin = {0.25f, 0.5f}, .anchorMax = {0.75f, 0.5f}, .sizeDelta = {10, 50}},
                   {-105, -25, 210, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSize) {
    RectTransform* parent = Rect("Parent", nullptr, Centered({0, 0}, {400, 200}));
    RectTransform* corner =
        Rect("Corner", &parent->gameObject(),
             {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {20, 20}});
    RectTransform* fill = Rect("Fill", &parent->gameObject(), FullStretch());

    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(corner->transform().localPosition(), Vector3(300, 150, 0));
    EXPECT_EQ(fill->size(), (Vector2{600, 300}));
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(RectTransformTest, ChangingAnchorsKeepsTheAnchoredPosition) {
    RectTransform* item = Rect("Item", nullptr, Centered({30, 40}, {10, 10}));
    item->SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(item->anchoredPosition(), (Vector2{30, 40}));
    EXPECT_EQ(item->transform().localPosition(), Vector3(-540 + 30, -960 + 40, 0));
}

TEST_F(RectTransformTest, TopAnchoredObjectsStayAtTheTopWhenTheScreenGrows) {
    RectTransform* banner =
        Rect("Banner", nullptr,
             {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 100}});
    Screen::SetSize(1080, 2400);
    Step();
    const platform::Rect onScreen = banner->screenRect();
    EXPECT_NEAR(onScreen.y + onScreen.height, 2400, 1e-3);
    EXPECT_NEAR(onScreen.width, 1080, 1e-3);
}

TEST_F(RectTransformTest, MovingTheTransformIsANewAnchoredPosition) {
    RectTransform* icon = Rect("Icon", nullptr, Centered({0, 0}, {50, 50}));
    icon->transform().SetPosition({1, 2, 0});  // world units: 100 canvas units each here
    Step();
    EXPECT_NEAR(icon->anchoredPosition().x, 100, 1e-3);
    EXPECT_NEAR(icon->anchoredPosition().y, 200, 1e-3);
    EXPECT_NEAR(icon->transform().position().x, 1, 1e-5);
}

TEST_F(RectTransformTest, ReparentingKeepingTheWorldPositionKeepsTheScreenPlace) {
    RectTransform* panel = Rect("Panel", nullptr, Centered({-300, 500}, {200, 100}));
    RectTransform* popup =
        Rect("Popup", nullptr,
             {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .sizeDelta = {500, 500}});
    const platform::Rect before = panel->screenRect();
    panel->gameObject().SetParent(&popup->gameObject(), true);
    Step();
    const platform::Rect after = panel->screenRect();
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NEAR(after.width, before.width, 1e-3);
}

struct ScaleCase {
    int width, height;
    float match;
    float scale;
    Vector2 size;
};
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height << " match " << c.match;
}

class CanvasScaleTest : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScalesTheReferenceResolutionToTheScreen) {
    const ScaleCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
    EXPECT_NEAR(canvas->size().x, c.size.x, 1e-2);
    EXPECT_NEAR(canvas->size().y, c.size.y, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaleTest,
    ::testing::Values(
        ScaleCase{1080, 1920, 0, 1, {1080, 1920}}, ScaleCase{540, 960, 0, 0.5f, {1080, 1920}},
        ScaleCase{1080, 2400, 0, 1, {1080, 2400}},  // a tall phone
        ScaleCase{1080, 2400, 1, 1.25f, {864, 1920}},
        ScaleCase{1440, 1920, 0, 4.0f / 3, {1080, 1440}},  // a tablet
        ScaleCase{2160, 1920, 0.5f, std::sqrt(2.0f), {2160 / std::sqrt(2.0f), 1920 / std::sqrt(2.0f)}}),
    [](const auto& info) {
        const ScaleCase& c = info.param;
        return std::to_string(c.width) + "x" + std::to_string(c.height) + "Match" +
               std::to_string(static_cast<int>(c.match * 100));
    });

using CanvasTest = UiFixture;

TEST_F(CanvasTest, LiesOverTheCameraSoWorldPointsMeetOnScreen) {
    camera->transform().SetLocalPosition({3, -2, -10});
    Step();
    RectTransform* icon = Rect("Icon", nullptr, Centered({100, 0}, {40, 40}));
    EXPECT_NEAR(icon->transform().position().x, 4, 1e-5);
    EXPECT_NEAR(icon->transform().position().y, -2, 1e-5);

    // An interface icon put on a play-field point shows where that point is on screen.
    const Vector3 fieldPoint{5.5f, 1, 0};
    icon->transform().SetPosition(fieldPoint);
    const Vector2 centre = testing_support::ScreenCentre(*icon);
    EXPECT_NEAR(centre.x, 540 + 250, 1e-2);
    EXPECT_NEAR(centre.y, 960 + 300, 1e-2);
    EXPECT_EQ(canvas->WorldToScreenPoint(fieldPoint), centre);
}

TEST_F(CanvasTest, MapsCanvasUnitsToScreenPixelsByTheScale) {
    Screen::SetSize(540, 960);
    camera->transform().SetLocalPosition({3, -2, -10});
    Step();
    const Vector2 screen = canvas->CanvasToScreenPoint({200, -100});
    EXPECT_NEAR(screen.x, 270 + 100, 1e-2);
    EXPECT_NEAR(screen.y, 480 - 50, 1e-2);
    const Vector2 back = canvas->ScreenToCanvasPoint(screen);
    EXPECT_NEAR(back.x, 200, 1e-2);
    EXPECT_NEAR(back.y, -100, 1e-2);
}

TEST_F(CanvasTest, FollowsTheCameraSoTheInterfaceStaysOnScreen) {
    RectTransform* icon = Rect("Icon", nullptr, Centered({100, 200}, {40, 40}));
    const Vector2 before = testing_support::ScreenCentre(*icon);
    camera->transform().SetLocalPosition({7, 7, -10});
    Step();
    const Vector2 after = testing_support::ScreenCentre(*icon);
    EXPECT_NEAR(after.x, before.x, 1e-2);
    EXPECT_NEAR(after.y, before.y, 1e-2);
}

TEST_F(CanvasTest, TransformScaleAndRotationApplyToTheRectangle) {
    RectTransform* holder = Rect("Holder", nullptr, Centered({0, 0}, {10, 10}));
    holder->transform().SetLocalScale({2, 2, 1});
    RectTransform* bar = Rect("Bar", &holder->gameObject(), Centered({0, 0}, {200, 20}));
    bar->transform().SetLocalRotation(90);

    const ScreenQuad quad = bar->screenQuad();
    EXPECT_NEAR(quad.rect.width, 400, 1e-3);
    EXPECT_NEAR(quad.rect.height, 40, 1e-3);
    EXPECT_NEAR(quad.rotation, 90, 1e-5);
    // Turned upright, the bar covers 400 pixels up and down from the centre, 40 across.
    EXPECT_TRUE(bar->ContainsScreenPoint({540, 960 + 180}));
    EXPECT_FALSE(bar->ContainsScreenPoint({540 + 180, 960}));
    const platform::Rect bounds = bar->screenRect();
    EXPECT_NEAR(bounds.height, 400, 1e-2);
    EXPECT_NEAR(bounds.width, 40, 1e-2);
}

// The canvas lays out again only when something changed; these changes reach no layout setter.
TEST_F(CanvasTest, TheLayoutFollowsChangesNoSetterSees) {
    struct Case {
        std::string name;
        std::function<void(Canvas&, Camera&)> change;
        Vector2 topRight;  // screen pixels of the corner of an object anchored to the panel's corner
    };
    const std::vector<Case> cases{
        {"only moved under the panel", [](Canvas&, Camera&) {}, {1040, 1880}},
        {"a smaller screen", [](Canvas&, Camera&) { Screen::SetSize(540, 960); }, {520, 940}},
        {"the camera zoomed in",
         [](Canvas&, Camera& c) { c.orthographicSize = kOrthographicSize / 2; },
         {1040, 1880}},
        {"matched by the height of a wider screen",
         [](Canvas& canvas, Camera&) {
             Screen::SetSize(1080, 1200);
             canvas.matchWidthOrHeight = 1;
         },
         {1080 - 25, 1200 - 25}},
    };
    for (const Case& c : cases) {
        // The panel stretches over the canvas, 40 canvas units in from each edge.
        RectTransform* panel =
            Rect("Panel", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-80, -80}});
        RectTransform* corner = RectTransform::Create(
            "Corner", nullptr,
            {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .sizeDelta = {50, 50}});
        Step();
        corner->gameObject().SetParent(&panel->gameObject());
        c.change(*canvas, *camera);
        Step();
        const platform::Rect onScreen = corner->screenRect();
        EXPECT_NEAR(onScreen.x + onScreen.width, c.topRight.x, 1e-2) << c.name;
        EXPECT_NEAR(onScreen.y + onScreen.height, c.topRight.y, 1e-2) << c.name;

        GameObject::Destroy(&panel->gameObject());
        Screen::Reset();
        camera->orthographicSize = kOrthographicSize;
        canvas->matchWidthOrHeight = 0;
        Step();
    }
}

TEST_F(CanvasTest, WithoutACameraCanvasUnitsMapToScreenPixelsByTheScale) {
    Screen::SetSize(540, 960);
    canvas->SetWorldCamera(nullptr);
    RectTransform* corner = Rect("Corner", nullptr,
                                 {.anchorMin = {0, 0},
                                  .anchorMax = {0, 0},
                                  .pivot = {0, 0},
                                  .anchoredPosition = {100, 200},
                                  .sizeDelta = {100, 100}});
    EXPECT_TRUE(RectsNear(corner->screenRect(), {50, 100, 50, 50}));
}

}  // namespace
}  // namespace ui_test
