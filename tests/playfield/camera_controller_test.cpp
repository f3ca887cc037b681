#include "playfield/camera_controller.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "rules/game_constant.h"
#include "support/engine_fixture.h"

namespace {

using game::playfield::CameraController;
using platform::Camera;
using platform::GameObject;
using platform::Screen;
using platform::Vector2;
using platform::Vector3;

constexpr float kTolerance = 1e-4f;

// The play field as its scene lays it out: the camera at rest, the background and the controller,
// made together in one build.
class CameraControllerTest : public testing_support::EngineFixture {
protected:
    // A background `pixels` wide and high at `pixelsPerUnit`, on a screen of `screenW` x `screenH`.
    CameraController* MakePlayField(Vector2 pixels, float pixelsPerUnit, int screenW, int screenH) {
        Screen::SetSize(screenW, screenH);
        // Tests read the fitted view right after this returns, without a frame in between. The
        // screen size and the controller's fields must therefore be in place before the scope
        // ends.
        platform::BuildScope build;
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->transform().SetLocalPosition(CameraController::kRestPosition);
        camera = cameraObject->AddComponent<Camera>();
        auto* rink = GameObject::Create("Rink")->AddComponent<platform::SpriteRenderer>();
        rink->sprite = std::make_shared<platform::Sprite>(
            std::make_shared<platform::Image>(static_cast<int>(pixels.x), static_cast<int>(pixels.y)),
            pixelsPerUnit);
        auto* controller = GameObject::Create("Camera Controller")->AddComponent<CameraController>();
        controller->rink = rink->RefAs<platform::SpriteRenderer>();
        controller->MainCamera = camera->RefAs<Camera>();
        return controller;
    }

    Camera* camera = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

struct FitCase {
    const char* what;
    Vector2 rinkPixels;
    float pixelsPerUnit;
    int screenW, screenH;
    float viewWidth, viewHeight;
};

TEST_F(CameraControllerTest, FitsTheViewToTheBackgroundOnce) {
    // The view must hold the whole background, so its height is the larger of the background's
    // height and its width divided by the screen's aspect. A background of 1000 x 2000 pixels at
    // 100 per unit is 10 x 20 units. On 800 x 2000 the aspect is 0.4 and 10 / 0.4 = 25 wins; on
    // 1200 x 1200 the width asks for only 10, so the height stays 20 and the width becomes 20.
    const FitCase cases[] = {
        {"same aspect as the screen", {900, 1600}, 100, 1080, 1920, 9, 16},
        {"a taller screen sees the whole width", {1000, 2000}, 100, 800, 2000, 10, 25},
        {"a wider screen sees the whole height", {1000, 2000}, 100, 1200, 1200, 20, 20},
        {"the game's background on the default screen", {540, 960}, 50, 1080, 1920, 10.8f, 19.2f},
        {"the game's background on a tall phone", {540, 960}, 50, 1080, 2400, 10.8f, 24},
        {"the game's background on a tablet", {540, 960}, 50, 1536, 2048, 14.4f, 19.2f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        CameraController* controller = MakePlayField(c.rinkPixels, c.pixelsPerUnit, c.screenW, c.screenH);
        EXPECT_EQ(CameraController::instance, controller);
        EXPECT_EQ(controller->Camera(), camera);
        EXPECT_NEAR(camera->orthographicSize, c.viewHeight / 2, kTolerance);
        EXPECT_NEAR(CameraController::CameraHeight(), c.viewHeight, kTolerance);
        EXPECT_NEAR(CameraController::CameraWidth(), c.viewWidth, kTolerance);
        // Nothing follows a later resize: the view is fitted once.
        Screen::SetSize(c.screenH, c.screenW);
        Step();
        EXPECT_NEAR(CameraController::CameraHeight(), c.viewHeight, kTolerance);
        EXPECT_NEAR(controller->Points()[1].x, c.viewWidth / 2, kTolerance);
        // Both objects go so that the next case builds its own pair. The static instance must be
        // cleared along with its controller.
        GameObject::Destroy(&controller->gameObject());
        GameObject::Destroy(&camera->gameObject());
        Step();
        EXPECT_EQ(CameraController::instance, nullptr);
    }
}

TEST_F(CameraControllerTest, WithoutABackgroundTheCameraKeepsItsSize) {
    Screen::SetSize(1080, 1920);
    CameraController* controller = nullptr;
    {
        platform::BuildScope build;
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = 6;
        // MainCamera is left unset here, yet the height of 12 checked below is twice this camera's
        // size, so the controller finds the camera by itself. The width follows from the screen:
        // 12 * 0.5625 = 6.75.
        controller = GameObject::Create("Camera Controller")->AddComponent<CameraController>();
    }
    EXPECT_EQ(camera->orthographicSize, 6);
    EXPECT_NEAR(CameraController::CameraHeight(), 12, kTolerance);
    EXPECT_NEAR(CameraController::CameraWidth(), 12 * 1080.0f / 1920, kTolerance);
    EXPECT_EQ(controller->Points().size(), 16u);
    // The rules judge "gone below the view" by the view the controller fitted.
    EXPECT_TRUE(game::rules::GameConstant::IsOutSideCamera({0, -7.25f}));
    // The lower edge is at -6 and the margin is 1.25, so -7.25 itself already counts as outside
    // and -7.2 does not.
    EXPECT_FALSE(game::rules::GameConstant::IsOutSideCamera({0, -7.2f}));
}

TEST_F(CameraControllerTest, WithoutACameraTheDefaultViewIsKeptAndShakesDoNothing) {
    CameraController* controller = GameObject::Create("Camera Controller")->AddComponent<CameraController>();
    EXPECT_EQ(controller->Camera(), nullptr);
    EXPECT_EQ(CameraController::CameraHeight(), CameraController::kDefaultCameraHeight);
    ExpectNear(controller->Points()[1], {CameraController::kDefaultCameraWidth / 2, 0});
    controller->ShakeCamera();
    Step();
}

TEST_F(CameraControllerTest, SidePointsLieOnBothEdgesInEightRows) {
    const CameraController* controller = MakePlayField({900, 1600}, 100, 1080, 1920);
    // Half the view is 8 units high, so one per cent of it is 0.08.
    constexpr std::array<float, 8> kRowY{0, 2, -2, 4, -4, -6, -7.04f, 6};
    ASSERT_EQ(controller->Points().size(), 16u);
    for (std::size_t row = 0; row < kRowY.size(); ++row) {
        SCOPED_TRACE(row);
        // Points come in pairs, left then right, so row r fills indexes 2r and 2r + 1: row 6, the
        // lowest, is 12 and 13 at y = -0.88 * 8 = -7.04. The row order matters, because the random
        // draws weight the points by index.
        const std::size_t left = 2 * row, right = left + 1;
        ExpectNear(controller->Points()[left], {-4.5f, kRowY[row]});
        ExpectNear(controller->Points()[right], {4.5f, kRowY[row]});
        ExpectNear(controller->GetPointId(static_cast<int>(right)), {4.5f, kRowY[row]});
    }
    // One past the end and a negative index both give the origin instead of reading outside the
    // list.
    ExpectNear(controller->GetPointId(16), {0, 0});
    ExpectNear(controller->GetPointId(-1), {0, 0});
}

TEST_F(CameraControllerTest, TopPointsLieOnTheTopEdge) {
    CameraController* controller = MakePlayField({900, 1600}, 100, 1080, 1920);
    constexpr std::array<float, 5> kTopX{0, 1, -1, 2, -2};
    ASSERT_EQ(controller->TopPoints().size(), kTopX.size());
    for (std::size_t i = 0; i < kTopX.size(); ++i) ExpectNear(controller->TopPoints()[i], {kTopX[i], 8});
    // Fitting again rebuilds the lists instead of adding to them.
    controller->UpdateCamera();
    EXPECT_EQ(controller->TopPoints().size(), kTopX.size());
    EXPECT_EQ(controller->Points().size(), 16u);
}

TEST_F(CameraControllerTest, RandomPointsFavourTheMiddleRowsAndTheBossNeverTakesTheOuterOnes) {
    const CameraController* controller = MakePlayField({900, 1600}, 100, 1080, 1920);
    // With this many draws, the tolerances below are each more than five standard deviations wide,
    // so chance alone hardly ever fails the test.
    constexpr int kDraws = 80000;
    std::array<int, 16> monster{}, boss{};
    std::array<int, 5> top{};
    for (int i = 0; i < kDraws; ++i) {
        const game::playfield::PointSpawnData point = controller->GetRandomPoint();
        ASSERT_GE(point.index, 0);
        ASSERT_LT(point.index, 16);
        ExpectNear(point.position, controller->Points()[point.index]);
        ++monster[point.index];
        const game::playfield::PointSpawnData bossPoint = controller->GetRandomPointBooss();
        ASSERT_GE(bossPoint.index, 0);
        ASSERT_LT(bossPoint.index, 12);
        ++boss[bossPoint.index];
        const Vector2 topPoint = controller->GetRandomTopPoint();
        // Points are compared exactly, so a top point that is not in the list counts nowhere and
        // pulls the shares below a fifth.
        for (std::size_t t = 0; t < top.size(); ++t)
            if (topPoint == controller->TopPoints()[t]) ++top[t];
    }
    // Expected shares: 1/16 + 1/70 for 0..11, 1/80 + 1/70 for 12 and 13, 1/80 for 14 and 15.
    const auto share = [&](int count) { return static_cast<double>(count) / kDraws; };
    // The shares add up to one: twelve points at about 0.0768, two at about 0.0268 and two at
    // 0.0125. That equals 75% of the draws spread over 0..11, 20% over 0..13 and 5% over 12..15.
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(share(monster[i]), 1.0 / 16 + 1.0 / 70, 0.005) << i;
    for (int i = 12; i < 14; ++i) EXPECT_NEAR(share(monster[i]), 1.0 / 80 + 1.0 / 70, 0.003) << i;
    for (int i = 14; i < 16; ++i) EXPECT_NEAR(share(monster[i]), 1.0 / 80, 0.003) << i;
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(share(boss[i]), 1.0 / 12, 0.006) << i;
    for (int count : top) EXPECT_NEAR(share(count), 1.0 / 5, 0.008);
}

TEST_F(CameraControllerTest, ShakesEndWithTheCameraAtRest) {
    CameraController* controller = MakePlayField({540, 960}, 50, 1080, 1920);
    controller->ShakeCamera(0.4f);
    Step(3);
    const Vector3 moved = camera->transform().localPosition();
    EXPECT_TRUE(moved.x != 0 || moved.y != 0);
    EXPECT_EQ(moved.z, CameraController::kRestPosition.z);
    // A second shake while the first runs: each ends by putting the camera back.
    controller->ShakeCamera();
    // Twice the length of one shake, so both the first and the one started during it have ended.
    // The zeros are compared exactly: the position is set back, not just brought near.
    StepSeconds(2 * CameraController::kShakeSeconds);
    const Vector3 rest = camera->transform().localPosition();
    EXPECT_EQ(rest.x, 0);
    EXPECT_EQ(rest.y, 0);
    EXPECT_EQ(rest.z, -10);
}

TEST_F(CameraControllerTest, ShakeStandsStillWhileTheGameIsPaused) {
    CameraController* controller = MakePlayField({540, 960}, 50, 1080, 1920);
    platform::Time::SetTimeScale(0);
    controller->ShakeCamera(0.4f);
    // Frames still pass at time scale 0, and after twice a shake's length the camera must stand
    // exactly at rest.
    StepSeconds(2 * CameraController::kShakeSeconds);
    const Vector3 held = camera->transform().localPosition();
    EXPECT_EQ(held.x, 0);
    EXPECT_EQ(held.y, 0);
    platform::Time::SetTimeScale(1);
    StepSeconds(2 * CameraController::kShakeSeconds);
    EXPECT_EQ(camera->transform().localPosition().x, 0);
}

TEST_F(CameraControllerTest, TheRulesReadTheFittedViewHeight) {
    EXPECT_EQ(CameraController::CameraHeight(), CameraController::kDefaultCameraHeight);
    MakePlayField({540, 960}, 50, 1080, 2400);  // a view 24 units high
    // Half of 24 plus the margin of 1.25 puts the limit at -13.25, which itself counts as outside.
    EXPECT_FALSE(game::rules::GameConstant::IsOutSideCamera(Vector2{0, -13.24f}));
    EXPECT_TRUE(game::rules::GameConstant::IsOutSideCamera(Vector2{0, -13.25f}));
}

}  // namespace
