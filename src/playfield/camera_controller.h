#pragma once
// The play field's fixed view and the points where monsters and boosters enter it. When created,
// the controller fits the orthographic camera once to the play field's background (the whole
// background height on a wider screen, its whole width on a taller one) and derives sixteen side
// points in eight rows and five top points; none of this changes for the rest of the scene, not
// even when the screen is resized. The view's height is handed to the rules (PlayFieldView), which
// read it without a controller; before any controller runs it is the default portrait view. The
// camera shake runs on scaled time (frozen while paused) and always ends with the camera back at
// its resting place.
// Main thread only.
#include <vector>

#include "framework/scene_instance.h"
#include "platform/render/camera.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite_renderer.h"
#include "rules/play_field_view.h"

namespace game::playfield {

// A side spawn point: its index in CameraController::Points() and its world position.
struct PointSpawnData {
    int index = 0;
    platform::Vector2 position;
};

class CameraController : public platform::Component {
public:
    // A 1080x1920 portrait screen at 120 pixels per world unit: a view 9 units wide and 16 high.
    static constexpr float kDefaultCameraHeight = rules::PlayFieldView::kDefaultHeight;
    static constexpr float kDefaultCameraWidth = 1080.0f / 120.0f;
    // Where the camera rests: centred on the field, looking at it from in front.
    static constexpr platform::Vector3 kRestPosition{0, 0, -10};
    static constexpr float kDefaultShakePower = 0.1f;
    static constexpr float kShakeSeconds = 0.25f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomnessDegrees = 90;
    static constexpr int kSidePointCount = 16;
    static constexpr int kTopPointCount = 5;

    // The controller of the running scene; none before one is created and after it is destroyed.
    static inline framework::SceneInstance<CameraController> instance;

    // The camera screens draw their canvas with.
    platform::Ref<platform::Camera> MainCamera;
    // The play field's background; the view is fitted to its bounds.
    platform::Ref<platform::SpriteRenderer> rink;

    platform::Camera* Camera() const { return mainCamera.Get(); }
    static float CameraWidth() { return cameraWidth; }
    static float CameraHeight() { return rules::PlayFieldView::Height(); }
    // Back to the default portrait width (the height is PlayFieldView's, which resets itself).
    static void ResetStatics();
    const std::vector<platform::Vector2>& Points() const { return points; }
    const std::vector<platform::Vector2>& TopPoints() const { return topPoints; }

    // Reads the view's size from the camera and rebuilds both point lists from it.
    void UpdateCamera();
    void GeneralPointSpawnEnemy();
    void GeneralTopScreemPoint();

    // A side point for an ordinary or special monster; the two lowest-priority rows (at -88 % and
    // +75 % of the half height) are drawn far less often than the others.
    PointSpawnData GetRandomPoint() const;
    // A side point for the boss: never the rows at -88 % and +75 %.
    PointSpawnData GetRandomPointBooss() const;
    // One of the five top points, each equally likely.
    platform::Vector2 GetRandomTopPoint() const;
    // The side point of that index; the centre of the view (and an error logged) for an index
    // outside the list.
    platform::Vector2 GetPointId(int id) const;

    // Shakes the camera for a moment with `power` world units on x and y; it ends at rest.
    void ShakeCamera(float power = kDefaultShakePower);

    void OnCreate() override;

private:
    // Fits the camera's orthographic size to the rink; leaves it as it is without a usable rink.
    void FitToRink(platform::Camera& camera) const;
    PointSpawnData SidePoint(int index) const;

    platform::Ref<platform::Camera> mainCamera;
    static inline float cameraWidth = kDefaultCameraWidth;
    std::vector<platform::Vector2> points;
    std::vector<platform::Vector2> topPoints;
};

}  // namespace game::playfield
