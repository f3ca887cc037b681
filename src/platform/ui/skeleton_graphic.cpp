/*
 * Draws the current skeleton pose into the object's screen rectangle, skipping it when there is no
 * drawing or the pose's colour is fully transparent.
 */
#include "platform/ui/skeleton_graphic.h"

#include "platform/ui/rect_transform.h"

namespace platform::ui {

const SkeletonPose& SkeletonGraphic::Pose(float alpha) const {
    // Two flips cancel out: the pose is mirrored only when exactly one is set.
    const bool mirrored = flipX != rectTransform().screenQuad().flipX;
    return PoseOf(drawColor(alpha), mirrored);
}

void SkeletonGraphic::Draw(Painter& painter, float alpha) {
    if (!skeletonData || !skeletonData->draw()) return;
    const ScreenQuad quad = rectTransform().screenQuad();
    const SkeletonPose& pose = PoseOf(drawColor(alpha), flipX != quad.flipX);
    if (pose.color.a <= 0) return;
    skeletonData->draw()(painter, pose, quad.rect);
}

}  // namespace platform::ui
