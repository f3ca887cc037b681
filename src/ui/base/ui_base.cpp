#include "ui/base/ui_base.h"

#include "platform/render/camera.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "playfield/camera_controller.h"

namespace game::ui {

void UIBase::OnCreate() {
    if (!canvas) return;
    // The camera controller belongs to the play field. The loading and home screens have none: their
    // scenes give the canvas its camera, and a canvas left without one takes the main camera.
    platform::Camera* camera = nullptr;
    if (auto* controller = playfield::CameraController::instance.Get()) camera = controller->MainCamera.Get();
    if (!camera) camera = canvas->worldCamera();
    if (!camera) {
        platform::LogWarning("{}: no camera controller and no camera given; the canvas uses the main camera",
                             gameObject().name());
        camera = platform::Camera::main();
    }
    canvas->SetWorldCamera(camera);
}

void UIBase::SetCanvas(platform::ui::Canvas& screenCanvas) {
    canvas = screenCanvas.RefAs<platform::ui::Canvas>();
}

}  // namespace game::ui
