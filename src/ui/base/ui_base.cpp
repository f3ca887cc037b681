#include "ui/base/ui_base.h"

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "playfield/camera_controller.h"

namespace game::ui {

void UIBase::OnCreate() {
    if (!canvas) return;
    // The camera controller belongs to the play field: the loading and home screens have none, and
    // take the main camera, which is the one the controller would give.
    platform::Camera* camera = nullptr;
    if (auto* controller = playfield::CameraController::instance.Get()) camera = controller->MainCamera.Get();
    if (!camera) {
        platform::LogWarning("{}: no camera controller in this scene; the canvas uses the main camera",
                             gameObject().name());
        camera = platform::Camera::main();
    }
    canvas->SetWorldCamera(camera);
}

void UIBase::SetCanvas(platform::ui::Canvas& screenCanvas) {
    canvas = screenCanvas.RefAs<platform::ui::Canvas>();
}

}  // namespace game::ui
