#pragma once
// PlayerState_Control: normal play. Every frame it turns the pointer's drag into the creature's
// movement (by the finger's travel times `speed`, never to the finger and never by time), keeps the
// creature's collider box inside the view taken at setup, mirrors the body to face the way the finger
// travels, and sets the body's draw order from its height against the spawn rows (higher on the
// screen, further back). Nothing at all happens while movement is off or the creature is dead, not
// even a press or a release being seen.
#include "framework/fsm_state.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Camera;
class CapsuleCollider2D;
class GameObject;
class Renderer;
class SkeletonAnimation;
}  // namespace platform

namespace game::playfield {

class Player;

class PlayerState_Control : public framework::FSMState {
public:
    // ---- Editor values ----
    platform::CapsuleCollider2D* capsuleCollider2D = nullptr;
    platform::GameObject* bodyView = nullptr;  // mirrored to face the direction of travel
    float speed = 1;
    platform::Renderer* meshRenderer = nullptr;  // the body's renderer; its sorting order follows the height

    // Off while a popup shows; on again when it hides and at a revival.
    bool isCanMove = true;

    bool IsValidInput() const { return isValidInput; }

    void Setup(framework::FSMSystem& system) override;
    void OnEnter() override;
    void OnUpdate() override;

    // The view's corners as world points, taken once at setup.
    void UpdateControllerSize();
    void HandleMovement();
    // Faces the body by the finger's horizontal travel (positive: moved left); 0 keeps the facing.
    void Flip(float horizontal);
    // The body's draw order for the creature's current height.
    int GetLayerIndex() const;

private:
    Player* parent = nullptr;
    platform::Ref<platform::Camera> mainCamera;  // in the first scene, not the run's
    platform::SkeletonAnimation* skeletonAnimation = nullptr;
    platform::Vector3 cachePosition;
    platform::Vector3 firstPos;
    platform::Vector3 lastPos;
    bool isValidInput = false;

    platform::Vector3 PointerWorldPoint() const;
    // The collider's current bounding box size; asked of the collider again only when the creature's
    // scale changed (the maximum-level form), since working it out costs an allocation.
    platform::Vector2 ColliderBoxSize();

    platform::Vector3 boxScale_{0, 0, 0};
    platform::Vector2 boxSize_;
};

}  // namespace game::playfield
