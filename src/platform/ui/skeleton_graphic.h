#pragma once
// SkeletonGraphic: a skeleton drawn inside the object's interface rectangle (the popups' portraits),
// in canvas order with the other graphics. It plays like the world's SkeletonAnimation (skin, setup
// pose, tracks; see platform/skeleton.h), its tracks moving on in Update; set `unscaledTime` for a
// portrait on a popup that is open while the game is paused. The drawing takes the graphic's colour
// with its tint and the groups' alpha; a negative x scale mirrors it. It draws upright, like labels.
#include "platform/render/skeleton.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

class SkeletonGraphic : public Graphic, public SkeletonPlayback {
public:
    bool flipX = false;

    void Update() override { Advance(); }
    void Draw(Painter& painter, float alpha) override;
    // The pose as it would be drawn now, with the groups' alpha `alpha`.
    const SkeletonPose& Pose(float alpha = 1) const;

private:
    std::string ViewName() const override { return DebugName(); }
};

}  // namespace platform::ui
