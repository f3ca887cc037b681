#pragma once
// Base of the full-screen pieces that the local service stand-ins put over the game (the
// rewarded video, the rating dialog): drawn on the interface layer above every canvas, holding
// the pointer while live so that the game underneath sees it released. They run on real time,
// so they work while the game is paused.
#include "platform/core/math.h"
#include "platform/render/renderer.h"

namespace platform::services {

class ServiceOverlay : public Renderer {
public:
    // Above every canvas the game makes.
    static constexpr int kSortingOrder = 1'000'000;

    ServiceOverlay() { sortingOrder = kSortingOrder; }
    RenderLayer layer() const override { return RenderLayer::Interface; }
    void OnEnable() override;
    void OnDisable() override;

    // A rectangle of the screen given in fractions of its width and height, and a point.
    static Rect ScreenRect(float x, float y, float width, float height);
    static Vector2 ScreenPoint(float x, float y);
    // A text size given for a 1920-pixel-high screen, on this screen.
    static float TextSize(float atFullHeight);

protected:
    // The pointer went down inside `rect` (screen pixels) this frame.
    static bool PressedIn(Rect rect);

private:
    bool holding_ = false;
};

}  // namespace platform::services
