#include "platform/render/skeleton.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"
#include "support/recording_painter.h"

namespace {

class SkeletonTest : public testing_support::EngineFixture {
protected:
    platform::SkeletonAnimation* view = platform::GameObject::Create("Body")->AddComponent<platform::SkeletonAnimation>();
    SkeletonTest() {
        view->skeletonData = std::make_shared<platform::SkeletonData>(
            std::set<std::string>{"lv1", "lv2"}, std::map<std::string, float>{{"idle", 1.0f}, {"die", 0.5f}}, nullptr);
    }
};

TEST_F(SkeletonTest, UnknownSkinsAndAnimationsAreRefusedAndChangeNothing) {
    EXPECT_TRUE(view->SetSkin("lv2"));
    EXPECT_FALSE(view->SetSkin("lv99"));
    EXPECT_EQ(view->skin(), "lv2");
    view->SetAnimation(0, "idle", true);
    EXPECT_EQ(view->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(view->CurrentAnimation(0), "idle");
}

TEST_F(SkeletonTest, LoopingTracksWrapAndOneShotsStopAtTheirEnd) {
    view->SetAnimation(0, "idle", true);
    StepSeconds(1.25f);
    EXPECT_NEAR(view->Pose().time, 0.25f, 0.03f);
    view->SetAnimation(0, "die", false);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(view->Pose().time, 0.5f);
    EXPECT_TRUE(view->GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonTest, ScaledViewsFreezeWhilePausedAndUnscaledOnesRun) {
    view->SetAnimation(0, "idle", true);
    platform::Time::SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(view->Pose().time, 0);
    view->unscaledTime = true;
    StepSeconds(0.5f);
    EXPECT_NEAR(view->Pose().time, 0.5f, 0.03f);
}

TEST_F(SkeletonTest, SetupPoseRewindsAndClearingLeavesNoAnimation) {
    view->SetAnimation(0, "idle", true);
    StepSeconds(0.5f);
    view->SetToSetupPose();
    EXPECT_FLOAT_EQ(view->Pose().time, 0);
    view->ClearTracks();
    EXPECT_EQ(view->CurrentAnimation(0), "");
}

TEST_F(SkeletonTest, ThePoseNamesTheSkinAndTheLowestTracksAnimationAsTheyChange) {
    view->SetSkin("lv1");
    view->SetAnimation(1, "die", false);
    EXPECT_EQ(view->Pose().skin, "lv1");
    EXPECT_EQ(view->Pose().animation, "die");
    view->SetAnimation(0, "idle", true);
    EXPECT_EQ(view->Pose().animation, "idle");
    EXPECT_FLOAT_EQ(view->Pose().duration, 1.0f);
    view->SetAnimation(1, "idle", true);  // above the lowest track: the pose keeps track 0's
    view->SetAnimation(0, "die", false);
    EXPECT_EQ(view->Pose().animation, "die");
    view->SetSkin("lv2");
    EXPECT_EQ(view->Pose().skin, "lv2");
    view->ClearTracks();
    EXPECT_EQ(view->Pose().animation, "");
    EXPECT_FLOAT_EQ(view->Pose().duration, 0);
}

TEST_F(SkeletonTest, ANegativeXScaleMirrorsTheDrawing) {
    platform::GameObject* camera = platform::GameObject::Create("Camera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<platform::Camera>()->orthographicSize = 9.6f;
    std::vector<bool> drawnFlipped;
    view->skeletonData = std::make_shared<platform::SkeletonData>(
        std::set<std::string>{"lv1"}, std::map<std::string, float>{},
        [&](platform::Painter&, const platform::SkeletonPose& pose, platform::Rect) {
            drawnFlipped.push_back(pose.flipX);
        });
    testing_support::RecordingPainter painter;
    view->Render(painter);
    view->gameObject().transform().SetLocalScale({-1, 1, 0});
    view->Render(painter);
    view->flipX = true;
    view->Render(painter);
    EXPECT_EQ(drawnFlipped, (std::vector<bool>{false, true, false}));
}

}  // namespace
