#pragma once
// The play field's camera as far as the progression rules need it: the height of the fixed view in
// world units. The camera sets it once when it fits the view to the play field; until then it holds
// the height of the default portrait view. Main thread only.

namespace game {

class CameraController {
public:
    // A 1080x1920 portrait screen at 120 pixels per world unit: a view 9 units wide and 16 high.
    static constexpr float kDefaultCameraHeight = 1920.0f / 120.0f;

    static float CameraHeight() { return cameraHeight; }
    static void SetCameraHeight(float height) { cameraHeight = height; }

private:
    static inline float cameraHeight = kDefaultCameraHeight;
};

}  // namespace game
