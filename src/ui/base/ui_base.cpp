#include "ui/base/ui_base.h"

#include "platform/assert.h"
#include "platform/ui/canvas.h"
#include "playfield/camera_controller.h"

namespace game::ui {

void UIBase::OnCreate() {
    auto* controller = playfield::CameraController::instance.Get();
    LE_ASSERT(controller != nullptr, "a screen is created after its scene's camera controller");
    if (canvas && controller) canvas->SetWorldCamera(controller->MainCamera.Get());
}

void UIBase::SetCanvas(platform::ui::Canvas& screenCanvas) {
    canvas = screenCanvas.RefAs<platform::ui::Canvas>();
}

}  // namespace game::ui
