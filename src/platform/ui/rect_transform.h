#pragma once
// RectTransform: where an interface object sits inside its parent's rectangle, in canvas units.
// The anchors (0..1 of the parent's rectangle) fix the point the object's pivot hangs from and how
// much of the parent's size the object takes; anchoredPosition moves the pivot away from that
// point and sizeDelta adds to the anchored size. Unchanged defaults: anchors and pivot at the
// centre, size 100 × 100.
//
// The layout is written into the object's Transform (its local position), so the Transform's
// scale and rotation act on top of it and the world position of an interface object lines up with
// the camera's view (a play-field object and an icon at the same world point meet on screen).
// Setters apply at once to the object and, when its size may have changed, to its descendants.
// The canvas re-applies its whole tree every frame before drawing, so a parent that changed in
// another way (the screen was resized, an object was moved under another parent) is followed in
// the same frame. Moving the Transform directly (a position tween, SetParent keeping the world
// position) is taken as a new anchoredPosition.
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform::ui {

class Canvas;

// Everything a layout needs, for one-call setup with designated initialisers.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
};

// Where a rectangle lands on screen: an axis-aligned rectangle in pixels, turned `rotation`
// degrees counter-clockwise about `pivot` (0..1 of it), mirrored when its x scale is negative.
struct ScreenQuad {
    Rect rect;
    float rotation = 0;
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
};

class RectTransform : public Component {
public:
    // A new interface object with a rect transform under `parent` (none: a scene root).
    static RectTransform* Create(std::string name, GameObject* parent, const RectLayout& layout = {});
    // The object's rect transform, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;

    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetLayout(const RectLayout& layout);
    // Sets sizeDelta so that the size becomes `size` with the anchors as they are.
    void SetSizeWithCurrentAnchors(Vector2 size);

    // Size in the object's own units (canvas units unless a Transform scale sits in between).
    Vector2 size() const;
    // The rectangle in the object's own units, relative to its pivot (the Transform's origin).
    Rect rect() const;
    // World corners: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle on screen, with the Transform's rotation and scale.
    ScreenQuad screenQuad() const;
    // Axis-aligned screen bounds of the (possibly turned) rectangle.
    Rect screenRect() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // A screen point in the object's own units, relative to its pivot.
    Vector2 ScreenToLocalPoint(Vector2 screen) const;
    Vector2 LocalToScreenPoint(Vector2 local) const;
    // Screen pixels per unit of the object's own, along its height.
    float pixelsPerUnit() const;

    // The root canvas that maps this object to the screen, or none outside any canvas.
    Canvas* canvas() const;

    // Writes the layout into the Transform, then into every descendant's.
    void Apply();
    // Apply() for every rect transform in the hierarchy below `object` (the canvas's pass).
    static void ApplyChildren(GameObject& object);

    void OnCreate() override;

private:
    // Runs `mutate` on the layout fields keeping anchoredPosition, then applies.
    template <class Mutate>
    void Change(Mutate mutate);
    // The parent's rectangle in its own units, relative to its pivot.
    Rect ParentRect() const;
    // Where the pivot hangs in the parent, relative to the parent's pivot.
    Vector2 AnchorReference() const;
    bool IsDrivenByCanvas() const;
    void ApplyPosition();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    // The local position this component last wrote, to notice someone else moving the Transform.
    Vector2 writtenLocal_{};
    bool written_ = false;
};

// The rectangle of any object as a parent sees it: its rect transform's, the canvas's for a root
// canvas, an empty one at its origin otherwise.
Rect LocalRectOf(const GameObject& object);

}  // namespace platform::ui
