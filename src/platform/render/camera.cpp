#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/screen.h"

namespace platform {
namespace {
// Live cameras in the order they came alive; the first is the main camera.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr float kMinimumSize = 1e-6f;
}  // namespace

Camera::~Camera() {
    std::erase(LiveCameras(), this);
}

void Camera::OnEnable() {
    if (std::find(LiveCameras().begin(), LiveCameras().end(), this) == LiveCameras().end())
        LiveCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(LiveCameras(), this);
}

Camera* Camera::main() {
    return LiveCameras().empty() ? nullptr : LiveCameras().front();
}

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                : 1.0f;
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(Screen::height()) / (2.0f * std::max(orthographicSize, kMinimumSize));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 centre = transform().position();
    const float ppu = PixelsPerUnit();
    return {centre.x + (screen.x - Screen::width() / 2.0f) / ppu,
            centre.y + (screen.y - Screen::height() / 2.0f) / ppu, centre.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 centre = transform().position();
    const float ppu = PixelsPerUnit();
    return {(world.x - centre.x) * ppu + Screen::width() / 2.0f,
            (world.y - centre.y) * ppu + Screen::height() / 2.0f, world.z - centre.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * Screen::width(), viewport.y * Screen::height(), viewport.z});
}

}  // namespace platform
