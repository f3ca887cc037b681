// A skeleton drawn inside an interface rectangle: where and how it is drawn, and its tracks on real
// time while the game is paused.
#include "platform/ui/skeleton_graphic.h"

#include "platform/backend/headless/surface_painter.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class SkeletonGraphicTest : public UiFixture {
protected:
    SkeletonGraphicTest() {
        portrait = Rect("Portrait", nullptr, Centered({100, -200}, {300, 400}))
                       ->gameObject()
                       .AddComponent<SkeletonGraphic>();
        portrait->skeletonData = std::make_shared<SkeletonData>(
            std::set<std::string>{"lv_1", "lv_2"}, std::map<std::string, float>{{"idle", 1.0f}},
            [this](Painter& painter, const SkeletonPose& pose, platform::Rect rect) {
                drawn = pose;
                painter.FillRect(rect, pose.color);
            });
    }

    SkeletonGraphic* portrait = nullptr;
    std::optional<SkeletonPose> drawn;
};

TEST_F(SkeletonGraphicTest, DrawsTheChosenSkinAndAnimationInItsRectangleWithTheGroupsOpacity) {
    ASSERT_TRUE(portrait->SetSkin("lv_2"));
    portrait->SetAnimation(0, "idle", true);
    portrait->color = Color{1, 0.5f, 0.25f, 1};
    portrait->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Step();

    const std::vector<DrawCall> calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    // The canvas maps its 1080 units onto the 1080-pixel screen: centre (540 + 100, 960 - 200).
    EXPECT_TRUE(RectsNear(calls[0].rect, {640 - 150, 760 - 200, 300, 400}));
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->skin, "lv_2");
    EXPECT_EQ(drawn->animation, "idle");
    EXPECT_FLOAT_EQ(drawn->color.g, 0.5f);
    EXPECT_FLOAT_EQ(drawn->color.a, 0.5f);
    EXPECT_FALSE(drawn->flipX);
}

TEST_F(SkeletonGraphicTest, ANegativeXScaleMirrorsItAndAFlippedOneTurnsBack) {
    portrait->transform().SetLocalScale({-1, 1, 1});
    Draw();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->flipX);
    portrait->flipX = true;
    Draw();
    EXPECT_FALSE(drawn->flipX);
}

TEST_F(SkeletonGraphicTest, OnRealTimeItPlaysWhilePausedAndOnScaledTimeItWaits) {
    portrait->SetAnimation(0, "idle", true);
    Time::SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(portrait->Pose().time, 0);
    portrait->unscaledTime = true;
    StepSeconds(0.5f);
    EXPECT_NEAR(portrait->Pose().time, 0.5f, 0.03f);
    portrait->SetToSetupPose();
    EXPECT_FLOAT_EQ(portrait->Pose().time, 0);
}

TEST_F(SkeletonGraphicTest, TheSoftwarePainterFillsItsRectangleAndNothingBeside) {
    portrait->color = Color::Hex(0x00FF00);
    headless::SurfacePainter surface(1080, 1920);
    surface.painter().Clear(Color::Black());
    canvas->Render(surface.painter());
    EXPECT_NEAR(surface.PixelAt(640, 760).g, 1, 0.01f);
    EXPECT_NEAR(surface.PixelAt(640 + 160, 760).g, 0, 0.01f);
    EXPECT_NEAR(surface.PixelAt(640, 760 + 210).g, 0, 0.01f);
}

}  // namespace
}  // namespace ui_test
