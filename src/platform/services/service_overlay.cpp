#include "platform/services/service_overlay.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace platform::services {

void ServiceOverlay::OnEnable() {
    // The flag pairs each capture with one release, even if enabling or disabling is called twice
    // in a row.
    if (!holding_) Input::AddPointerCapture();
    holding_ = true;
}

void ServiceOverlay::OnDisable() {
    if (holding_) Input::RemovePointerCapture();
    holding_ = false;
}

bool ServiceOverlay::PressedIn(Rect rect) {
    const PointerState& pointer = Input::rawPointer();
    return pointer.down && rect.Contains(pointer.position);
}

Rect ServiceOverlay::ScreenRect(float x, float y, float width, float height) {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    return {x * w, y * h, width * w, height * h};
}

float ServiceOverlay::TextSize(float atFullHeight) {
    constexpr float kFullHeight = 1920;
    // Scales by height alone: size 80 becomes 40 on a 960-pixel-high screen.
    return atFullHeight * static_cast<float>(Screen::height()) / kFullHeight;
}

Vector2 ServiceOverlay::ScreenPoint(float x, float y) {
    return {x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height())};
}

}  // namespace platform::services
