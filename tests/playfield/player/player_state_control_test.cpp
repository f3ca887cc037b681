#include "playfield/player/player_state_control.h"

#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/physics/physics.h"
#include "platform/storage/player_prefs.h"
#include "platform/render/renderer.h"
#include "playfield/play_field_fixture.h"
#include "playfield/camera_controller.h"
#include "save/key_utils.h"
#include "ui/tutorial/tutorial.h"

namespace playfield_test {
namespace {
using game::playfield::CameraController;

// The headless screen is 1080 x 1920 pixels over a view 10.8 x 19.2 units: 100 pixels per unit,
// the view's centre at the screen's.
constexpr platform::Vector2 kCentre{540, 960};
constexpr float kPixelsPerUnit = 100;

class PlayerStateControlTest : public PlayFieldFixture {
protected:
    void SetUp() override {
        LoadRun();
        director->SetEnabled(false);
    }
    // Presses at `from`, moves to `to` in one held frame, and keeps holding.
    void Drag(platform::Vector2 from, platform::Vector2 to) {
        Pointer(from, true, true, false);
        Pointer(to, false, true, false);
        Step(2);
    }
    platform::Vector3 At() const { return player->transform().position(); }
    float Facing() const { return player->control.bodyView->transform().localScale().x; }
};

TEST_F(PlayerStateControlTest, TheCreatureMovesByTheFingersTravelAndFacesIt) {
    const platform::Vector3 start = At();
    Drag(kCentre, {kCentre.x + kPixelsPerUnit, kCentre.y});
    EXPECT_NEAR(At().x, start.x + 1, 1e-4f);
    EXPECT_EQ(Facing(), -1);

    Pointer({kCentre.x + kPixelsPerUnit, kCentre.y + kPixelsPerUnit}, false, true, false);
    Step();
    EXPECT_NEAR(At().y, start.y + 1, 1e-4f);
    EXPECT_EQ(Facing(), -1) << "a vertical drag keeps the facing";

    Pointer({kCentre.x, kCentre.y + kPixelsPerUnit}, false, true, false);
    Step();
    EXPECT_NEAR(At().x, start.x, 1e-4f);
    EXPECT_EQ(Facing(), 1);

    Pointer({kCentre.x, kCentre.y + kPixelsPerUnit}, false, false, true);
    Pointer({kCentre.x + 3 * kPixelsPerUnit, kCentre.y}, false, false, false);
    Step(2);
    EXPECT_NEAR(At().x, start.x, 1e-4f) << "a released pointer moves nothing";
}

TEST_F(PlayerStateControlTest, TheColliderBoxStopsAtTheViewsEdge) {
    Drag(kCentre, {kCentre.x + 900, kCentre.y});
    const float halfWidth = player->control.capsuleCollider2D->bounds().size.x / 2;
    const float edge = CameraController::CameraWidth() / 2 - halfWidth;
    EXPECT_NEAR(At().x, edge, 1e-4f);
    Pointer({kCentre.x + 1000, kCentre.y}, false, true, false);
    Step();
    EXPECT_NEAR(At().x, edge, 1e-4f) << "further outward does nothing";
    Pointer({kCentre.x + 950, kCentre.y}, false, true, false);
    Step();
    EXPECT_NEAR(At().x, edge - 0.5f, 1e-4f) << "inward moves at once";
}

TEST_F(PlayerStateControlTest, WhileMovementIsOffNoPressIsSeen) {
    player->control.isCanMove = false;
    const platform::Vector3 start = At();
    Drag(kCentre, {kCentre.x + kPixelsPerUnit, kCentre.y});
    player->control.isCanMove = true;
    Pointer({kCentre.x + 2 * kPixelsPerUnit, kCentre.y}, false, true, false);
    Step();
    EXPECT_NEAR(At().x, start.x, 1e-4f) << "a press begun while movement was off never becomes valid";
    EXPECT_FALSE(player->control.IsValidInput());
}

TEST_F(PlayerStateControlTest, DrawOrderFollowsTheHeightAgainstTheSpawnRows) {
    const auto& points = CameraController::instance->Points();
    struct Case {
        float y;
        int order;
    };
    const Case cases[] = {
        {points[14].y, -5}, {points[14].y - 0.01f, -2}, {points[0].y, 0},
        {points[12].y, 4},  {points[12].y - 0.01f, 5},
    };
    for (const Case c : cases) {
        player->transform().SetPosition({0, c.y, 0});
        Step();
        EXPECT_EQ(player->control.meshRenderer->sortingOrder, c.order) << c.y;
    }
}

TEST_F(PlayerStateControlTest, TheFirstPressHidesTheTouchHintForGood) {
    auto* tutorial = game::ui::Tutorial::instance.Get();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->tutorial->activeSelf()) << "the first run shows the hint";
    Pointer(kCentre, true, true, false);
    Step();
    EXPECT_FALSE(tutorial->tutorial->activeSelf());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(game::save::KeyUtils::TutorialEnable), 1);
    tutorial->ShowTutorial();
    EXPECT_FALSE(tutorial->tutorial->activeSelf()) << "a later run shows nothing";
}

// The camera lives in another scene than the creature: once it goes, the creature stops steering
// instead of reading a camera that is no more.
TEST_F(PlayerStateControlTest, ACameraThatGoesStopsTheSteering) {
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    platform::GameObject::Destroy(&camera->gameObject());
    Step();
    const platform::Vector3 start = At();
    Drag(kCentre, {kCentre.x + kPixelsPerUnit, kCentre.y});
    EXPECT_EQ(At(), start);
}

}  // namespace
}  // namespace playfield_test
