#pragma once
// The orthographic camera. Its object's position is the centre of the view; orthographicSize is
// half the view's height in world units and the width follows the screen's aspect. The main
// camera is the first live camera.
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();

    static Camera* main();
    float aspect() const;  // width / height of the screen
    // Screen pixels (origin lower left) to a world point at the camera's depth plane, and back.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Viewport (0..1 across the view) to a world point.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Pixels per world unit on the current screen.
    float PixelsPerUnit() const;
};

}  // namespace platform
