#include "playfield/camera_controller.h"

#include <array>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/random.h"
#include "platform/render/screen.h"
#include "platform/tween/tween_sequence.h"
#include "platform/tween/tween_transform.h"

namespace game::playfield {
namespace {

// Heights of the eight rows of side points, in per cent of half the view's height, by row. The
// wave spawner and the draw-order rows of monsters and the creature rely on this order.
constexpr std::array<float, CameraController::kSidePointCount / 2> kRowHeightPercents{0,   25,  -25, 50,
                                                                                      -50, -75, -88, 75};
constexpr float kPercent = 100;
// x of the five top points, in world units, in the order they are listed.
constexpr std::array<float, CameraController::kTopPointCount> kTopPointX{0, 1, -1, 2, -2};

// The last two rows (-88 % and +75 %) are the low-priority ones: a draw that lands there is
// usually drawn again among the other rows and the -88 % row.
constexpr int kLowPriorityIndices = 4;
constexpr int kRedrawExcludedIndices = 2;
constexpr int kRedrawChancePercent = 80;

}  // namespace

void CameraController::ResetStatics() {
    LE_ASSERT_MAIN_THREAD();
    cameraWidth = kDefaultCameraWidth;
}

void CameraController::OnCreate() {
    instance.Publish(*this);
    // The camera of the same scene may still be coming alive with this controller, so it is not
    // the engine's main camera yet: then it is looked up among the objects being built.
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) camera = platform::FindObjectOfType<platform::Camera>();
    if (camera == nullptr) camera = MainCamera.Get();
    if (camera != nullptr) {
        mainCamera = camera->RefAs<platform::Camera>();
        FitToRink(*camera);
    } else {
        platform::LogWarning("CameraController on '{}': no camera to fit; the default view is kept",
                             gameObject().name());
    }
    UpdateCamera();
}

void CameraController::FitToRink(platform::Camera& camera) const {
    const platform::SpriteRenderer* background = rink.Get();
    const platform::Vector2 rinkSize =
        background != nullptr ? background->bounds().size : platform::Vector2{};
    const int width = platform::Screen::width(), height = platform::Screen::height();
    if (rinkSize.x <= 0 || rinkSize.y <= 0 || width <= 0 || height <= 0) {
        platform::LogWarning(
            "CameraController on '{}': no background or screen size to fit to; the camera keeps "
            "its size",
            gameObject().name());
        return;
    }
    const float screenAspect = static_cast<float>(width) / static_cast<float>(height);
    const float rinkAspect = rinkSize.x / rinkSize.y;
    // A wider screen shows the background's whole height and more beside it; a taller one shows
    // its whole width and more above and below.
    camera.orthographicSize =
        screenAspect >= rinkAspect ? rinkSize.y / 2 : rinkAspect / screenAspect * rinkSize.y / 2;
}

void CameraController::UpdateCamera() {
    LE_ASSERT_MAIN_THREAD();
    if (const platform::Camera* camera = mainCamera.Get()) {
        rules::PlayFieldView::SetHeight(2 * camera->orthographicSize);
        cameraWidth = CameraHeight() * camera->aspect();
    }
    GeneralPointSpawnEnemy();
    GeneralTopScreemPoint();
}

void CameraController::GeneralPointSpawnEnemy() {
    LE_ASSERT_MAIN_THREAD();
    const float unit = CameraHeight() / 2 / kPercent;
    points.clear();
    points.reserve(kSidePointCount);
    for (float rowPercent : kRowHeightPercents) {
        points.push_back({-cameraWidth / 2, rowPercent * unit});
        points.push_back({cameraWidth / 2, rowPercent * unit});
    }
}

void CameraController::GeneralTopScreemPoint() {
    LE_ASSERT_MAIN_THREAD();
    // Rebuilt rather than appended to, so that fitting again never leaves stale points behind.
    topPoints.clear();
    topPoints.reserve(kTopPointCount);
    for (float x : kTopPointX) topPoints.push_back({x, CameraHeight() / 2});
}

PointSpawnData CameraController::GetRandomPoint() const {
    const int count = static_cast<int>(points.size());
    int index = platform::Random::Range(0, count);
    if (index >= count - kLowPriorityIndices &&
        platform::Random::Range(0, static_cast<int>(kPercent)) < kRedrawChancePercent)
        index = platform::Random::Range(0, count - kRedrawExcludedIndices);
    return SidePoint(index);
}

PointSpawnData CameraController::GetRandomPointBooss() const {
    return SidePoint(platform::Random::Range(0, static_cast<int>(points.size()) - kLowPriorityIndices));
}

platform::Vector2 CameraController::GetRandomTopPoint() const {
    if (topPoints.empty()) return {};
    return topPoints[platform::Random::Range(0, static_cast<int>(topPoints.size()))];
}

platform::Vector2 CameraController::GetPointId(int id) const {
    if (id < 0 || id >= static_cast<int>(points.size())) {
        platform::LogError("CameraController: no spawn point {} (there are {})", id, points.size());
        return {};
    }
    return points[id];
}

PointSpawnData CameraController::SidePoint(int index) const {
    if (index < 0 || index >= static_cast<int>(points.size())) return {};
    return {index, points[index]};
}

void CameraController::ShakeCamera(float power) {
    LE_ASSERT_MAIN_THREAD();
    platform::Camera* camera = mainCamera.Get();
    if (camera == nullptr) return;
    platform::Transform& cameraTransform = camera->transform();
    platform::Sequence::Create()
        .Append(platform::Tweens::ShakePosition(cameraTransform, kShakeSeconds, {power, power, 0},
                                                kShakeVibrato, kShakeRandomnessDegrees, true))
        .AppendCallback([&cameraTransform] { cameraTransform.SetLocalPosition(kRestPosition); })
        .SetTarget(cameraTransform);
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState, &CameraController::ResetStatics};

}  // namespace game::playfield
