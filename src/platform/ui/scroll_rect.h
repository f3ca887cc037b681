#pragma once
// ScrollRect: a scroll area. Its content (a child of the viewport, normally taller or wider than
// it) is dragged by the pointer along the switched-on axes and glides on after release, slowing
// down on real time, so it scrolls while the game is paused. The content never leaves a gap at
// either end: a move past an end stops there, and content smaller than the viewport stays at its
// top left. The viewport (the scroll area's own object when none is set) clips the content;
// the scroll area gives it a RectMask at its first LateUpdate.
//
// Offsets are in the viewport's units. The vertical scroll position is how far the content's top
// has moved above the viewport's top (0 at the top, scrollRange().y at the bottom).
#include "platform/core/ref.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Share of the gliding speed left after one second.
    static constexpr float kDefaultDecelerationRate = 0.135f;
    // Below this speed (viewport units per second) a glide stops.
    static constexpr float kStopSpeed = 1;
    // How much of each drag frame's speed replaces the remembered speed.
    static constexpr float kVelocitySmoothing = 0.5f;

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = kDefaultDecelerationRate;
    // Runs after the content moved, with the new scroll position (x: hidden left, y: hidden above).
    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);

    // How far the content is scrolled (x: hidden to the left, y: hidden above).
    Vector2 scrollPosition() const;
    // Scrolls to a position, stopped at the ends.
    void SetScrollPosition(Vector2 position);
    float verticalScrollPosition() const { return scrollPosition().y; }
    void SetVerticalScrollPosition(float position);
    // The furthest scroll position along each axis (0 when the content fits).
    Vector2 scrollRange() const;
    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    // The content's rectangle in the viewport's units.
    Rect ContentInViewport() const;
    // Moves the content by `delta` viewport units, stopped at the ends; returns the real move.
    Vector2 Move(Vector2 delta);
    void ShiftContent(Vector2 delta);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_{};
    bool dragging_ = false;
    bool maskChecked_ = false;
};

}  // namespace platform::ui
