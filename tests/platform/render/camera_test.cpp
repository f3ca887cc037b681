#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/render/screen.h"
#include "support/engine_fixture.h"

namespace {

using platform::Camera;
using platform::GameObject;
using platform::Screen;
using platform::Vector3;

class CameraTest : public testing_support::EngineFixture {
protected:
    Camera* MakeCamera(Vector3 position, float size, const char* name = "Camera") {
        GameObject* object = GameObject::Create(name);
        object->transform().SetLocalPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->orthographicSize = size;
        return camera;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct ConversionCase {
    int screenW, screenH;
    Vector3 cameraPosition;
    float size;
    Vector3 screen;  // pixels, z = distance in front of the camera
    Vector3 world;
};

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    const ConversionCase cases[] = {
        // The portrait canvas at 100 pixels per unit, seen from (0, 0, -10).
        {1080, 1920, {0, 0, -10}, 9.6f, {540, 960, 10}, {0, 0, 0}},
        {1080, 1920, {0, 0, -10}, 9.6f, {0, 0, 10}, {-5.4f, -9.6f, 0}},
        {1080, 1920, {0, 0, -10}, 9.6f, {1080, 1920, 10}, {5.4f, 9.6f, 0}},
        // A smaller window shows the same view with fewer pixels per unit.
        {540, 960, {0, 0, -10}, 9.6f, {135, 720, 10}, {-2.7f, 4.8f, 0}},
        // A moved camera on a landscape screen (50 pixels per unit); z = 0 stays at the camera's depth.
        {1000, 500, {2, 3, -10}, 5, {0, 0, 0}, {-8, -2, -10}},
        {1000, 500, {2, 3, -10}, 5, {750, 375, 4}, {7, 5.5f, -6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screenW << "x" << c.screenH << " screen " << c.screen.x << "," << c.screen.y);
        Screen::SetSize(c.screenW, c.screenH);
        Camera* camera = MakeCamera(c.cameraPosition, c.size);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        const Vector3 viewport{c.screen.x / c.screenW, c.screen.y / c.screenH, c.screen.z};
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world);
        EXPECT_NEAR(camera->aspect(), static_cast<float>(c.screenW) / c.screenH, 1e-6f);
        EXPECT_NEAR(camera->PixelsPerUnit(), c.screenH / (2 * c.size), 1e-4f);
        GameObject::Destroy(&camera->gameObject());
        Step();
    }
}

TEST_F(CameraTest, MainIsTheFirstLiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({}, 5, "First");
    Camera* second = MakeCamera({}, 5, "Second");
    EXPECT_EQ(Camera::main(), first);

    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // Coming back makes it the newest live camera, behind the second.
    first->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), second);

    GameObject::Destroy(&second->gameObject());
    Step();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
