#include "playfield/player/player_state_control.h"

#include <algorithm>
#include <array>
#include <utility>

#include "playfield/camera_controller.h"
#include "playfield/player/player.h"
#include "playfield/player/touch_hint.h"
#include "platform/render/camera.h"
#include "platform/input/input.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/render/skeleton.h"
#include "rules/game_constant.h"

namespace game::playfield {
namespace {

// Draw orders by height: the first row whose spawn point the creature is at or above gives its
// order; below them all it is drawn in front of everything.
constexpr std::array<std::pair<int, int>, 8> kLayerRows{{
    {14, -5}, {6, -2}, {2, -1}, {0, 0}, {4, 1}, {8, 2}, {10, 3}, {12, 4},
}};
// One above the largest order in the table. The order of the rows matters too, since the search
// stops at the first match.
constexpr int kFrontLayer = 5;

// Clamped into [low, high]; the middle when the range is empty (a box wider than the view).
float ClampInto(float value, float low, float high) {
    // std::clamp is undefined when low exceeds high. With a view from -3 to 3 and a box 8 wide,
    // low is 1 and high is -1, so the result is 0.
    if (low > high) return (low + high) / 2;
    return std::clamp(value, low, high);
}

}  // namespace

void PlayerState_Control::Setup(framework::FSMSystem& system) {
    FSMState::Setup(system);
    parent = static_cast<Player*>(&system);
    skeletonAnimation = parent->skeletonAnimation;
    const CameraController* camera = parent->field.camera.Get();
    platform::Camera* view = camera ? camera->Camera() : platform::Camera::main();
    mainCamera = view ? view->RefAs<platform::Camera>() : platform::Ref<platform::Camera>{};
    UpdateControllerSize();
}

void PlayerState_Control::UpdateControllerSize() {
    if (!mainCamera) return;
    firstPos = mainCamera->ViewportToWorldPoint({0, 0, 0});
    lastPos = mainCamera->ViewportToWorldPoint({1, 1, 1});
}

void PlayerState_Control::OnEnter() { FSMState::OnEnter(); }

void PlayerState_Control::OnUpdate() {
    FSMState::OnUpdate();
    HandleMovement();
}

platform::Vector3 PlayerState_Control::PointerWorldPoint() const {
    return mainCamera->ScreenToWorldPoint(platform::Input::pointerPosition());
}

void PlayerState_Control::HandleMovement() {
    if (!isCanMove || parent->IsDead() || !mainCamera) return;
    if (meshRenderer) meshRenderer->sortingOrder = GetLayerIndex();

    if (platform::Input::GetPointerDown()) {
        cachePosition = PointerWorldPoint();
        if (skeletonAnimation)
            skeletonAnimation->SetAnimation(0, rules::GameConstant::GetSkinName(parent->Level(), "run"), true);
        if (TouchHint::instance) TouchHint::instance->Hide();
        // Held frames move the creature only once a press has been seen here.
        isValidInput = true;
    } else if (platform::Input::GetPointer() && isValidInput) {
        const platform::Vector3 pointer = PointerWorldPoint();
        // Old point minus new, so travel to the right is negative and is subtracted again below:
        // from 2 to 2.5 at speed 2 gives dx -1, and a creature at x 3 goes to 4.
        const float dx = (cachePosition.x - pointer.x) * speed;
        const float dy = (cachePosition.y - pointer.y) * speed;
        const platform::Vector2 box = ColliderBoxSize();
        platform::Transform& body = parent->transform();
        const platform::Vector3 at = body.position();
        const float x = ClampInto(at.x - dx, firstPos.x + box.x / 2, lastPos.x - box.x / 2);
        const float y = ClampInto(at.y - dy, firstPos.y + box.y / 2, lastPos.y - box.y / 2);
        body.SetPosition({x, y, 0});
        Flip(dx);
        // Re-anchored even when the clamp held the body back, so reversing at an edge moves it at
        // once.
        cachePosition = pointer;
    } else if (platform::Input::GetPointerUp()) {
        isValidInput = false;
        if (skeletonAnimation)
            skeletonAnimation->SetAnimation(0, rules::GameConstant::GetSkinName(parent->Level(), "idle"), true);
    }
}

platform::Vector2 PlayerState_Control::ColliderBoxSize() {
    if (!capsuleCollider2D) return {};
    const platform::Vector3 scale = capsuleCollider2D->transform().lossyScale();
    // boxScale_ starts at zero, so the first call with a nonzero scale measures the box.
    if (scale.x != boxScale_.x || scale.y != boxScale_.y) {
        boxScale_ = scale;
        boxSize_ = capsuleCollider2D->bounds().size;
    }
    return boxSize_;
}

void PlayerState_Control::Flip(float horizontal) {
    if (horizontal == 0 || !bodyView) return;
    // Mirrored by x alone; the depth scale stays 1 so that nothing below the body collapses.
    bodyView->transform().SetLocalScale({horizontal > 0 ? 1.0f : -1.0f, 1, 1});
}

int PlayerState_Control::GetLayerIndex() const {
    const CameraController* camera = parent->field.camera.Get();
    if (!camera) return 0;
    const auto& points = camera->Points();
    const float y = parent->transform().position().y;
    for (const auto& [point, layer] : kLayerRows) {
        if (point < static_cast<int>(points.size()) && y >= points[point].y) return layer;
    }
    return kFrontLayer;
}

}  // namespace game::playfield
