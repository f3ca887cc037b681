#pragma once
// Canvas: the root of an interface tree and the renderer that draws it. It sits on the interface
// layer, above the world, ordered against other canvases by sortingOrder (a higher order is drawn
// later, so on top, and is hit first by the pointer).
//
// Size: the canvas is `referenceResolution` (1080 × 1920) scaled to the screen. The scale matches
// the screen's width by default (matchWidthOrHeight 0): the layouts are portrait and span the
// full width, phones are narrower than 9:16 rather than wider, and matching the width keeps every
// row of buttons on the screen while the spare height goes to the room between the groups
// anchored to the top and the bottom. 1 matches the height; values between blend the two.
//
// Placement: bound to a camera (the game's screens are), the canvas is laid over that camera's
// view, so a world point and an interface object at the same world position meet on screen;
// without a camera it maps straight onto screen pixels. Twice a frame (LateUpdate, and again just
// before drawing) it checks whether its placement (screen, camera, its own settings and parent) or
// the shape of the hierarchy below it changed, and only then re-places itself and re-applies its
// rect transforms; a steady canvas costs a comparison.
//
// Drawing (frame step 10): depth first in child order, skipping inactive objects; an object's own
// graphics come before its children, so later siblings and children are on top. CanvasGroup alphas
// multiply down the tree and RectMask clips its subtree. A canvas on an object inside another
// canvas is a nested canvas: it draws its own subtree with its own sortingOrder and the outer one
// skips it.
//
// The first canvas to come alive makes sure an EventSystem exists.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/core/live_list.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/renderer.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {

class Graphic;

class Canvas : public Renderer {
public:
    static constexpr Vector2 kReferenceResolution{1080, 1920};

    Canvas();
    // Live canvases, oldest first: the pointer's hit test walks these.
    static LiveList<Canvas>& LiveCanvases();

    Vector2 referenceResolution = kReferenceResolution;
    // 0: scale by the width; 1: by the height; between: a blend of the two in log space.
    float matchWidthOrHeight = 0;

    RenderLayer layer() const override { return RenderLayer::Interface; }
    void Render(Painter& painter) override;
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

    // The camera whose view the canvas covers; none: screen pixels.
    Camera* worldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* camera);

    // True unless the canvas sits inside another canvas.
    bool isRootCanvas() const;
    // The outermost canvas this one is in (itself for a root canvas).
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's size in canvas units.
    Vector2 size() const;

    // A point in canvas units, from the canvas's centre, on screen (pixels, origin lower left);
    // and back.
    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;
    // The mapping of the root canvas between world points and screen pixels.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    float pixelsPerWorldUnit() const;

    // The topmost raycast target of this canvas under a screen point (nested canvases excluded),
    // or none.
    Graphic* Raycast(Vector2 screen) const;

    // Places a root canvas over its camera and re-applies every rect transform below it, when
    // anything that placement depends on changed since the last time.
    void Refresh();

private:
    // What the placement and the layout below depend on.
    struct Placement {
        bool root = true;
        Vector2 centre;  // world point of the canvas's centre
        float worldPerCanvasUnit = 1;
        Vector3 parentScale;
        Vector2 size;  // canvas units
        bool operator==(const Placement&) const = default;
    };
    Placement CurrentPlacement() const;
    void Place(const Placement& placement);

    Ref<Camera> camera_;
    std::optional<Placement> placed_;  // none: lay out at the next refresh
    std::uint64_t laidOutHierarchy_ = 0;
};

// Live canvases, the topmost first: by sortingOrder, then the one that came alive later. The list
// is a buffer of the engine's, valid until the next call.
const std::vector<Canvas*>& CanvasesTopmostFirst();

}  // namespace platform::ui
