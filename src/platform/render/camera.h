#pragma once
// The orthographic camera. Its object's position is the centre of the view; orthographicSize is
// half the view's height in world units and the width follows the screen's aspect. The camera
// looks along +z and does not rotate. The main camera is the live camera that came alive first;
// asking for it is cheap (no search), so game code may ask every frame.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();

    ~Camera() override;

    static Camera* main();
    float aspect() const;  // width / height of the screen
    // Screen pixels (origin lower left) to a world point, and back. A screen point's z is the
    // distance in front of the camera: z = 10 from a camera at z = -10 lands on the plane z = 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Viewport (0..1 across the view, origin lower left) to a world point; z as above.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Pixels per world unit on the current screen.
    float PixelsPerUnit() const;

    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace platform
