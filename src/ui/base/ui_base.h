#pragma once
// UIBase: the base of every full screen (loading, home, the in-run HUD). When created it binds its
// canvas to the play field's camera, so that interface objects and world objects at the same world
// point meet on screen. The first screens (loading, home) have no camera controller: their canvas
// keeps the camera its scene gave it, or, given none, falls back to the main camera with a warning.
//
// Subclasses that override OnCreate or OnStart call the base version first.
//
// The screens' and popups' editor references are Ref<>s, also to their own children (the rule is in
// platform/core/ref.h): interface parts sit on several canvases and change parents (the popups
// borrow the HUD's coin panel), so a reference may cross roots at any time.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform::ui {
class Canvas;
}  // namespace platform::ui

namespace game::ui {

class UIBase : public platform::Component {
public:
    void OnCreate() override;
    void OnStart() override {}

    // Scene descriptions wire the canvas before the screen comes alive.
    void SetCanvas(platform::ui::Canvas& screenCanvas);

protected:
    // The screen's canvas (an editor value).
    platform::Ref<platform::ui::Canvas> canvas;
};

}  // namespace game::ui
