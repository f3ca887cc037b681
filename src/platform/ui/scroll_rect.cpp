#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_mask.h"

namespace platform::ui {
namespace {

constexpr float kEpsilon = 1e-4f;

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

// How far the content must move along one axis to leave no gap: `low`/`high` are the content's
// edges, `viewLow`/`viewHigh` the viewport's; content smaller than the view keeps to `keepHigh`
// (top) or the low edge (left).
float Correction(float low, float high, float viewLow, float viewHigh, bool keepHigh) {
    if (high - low <= viewHigh - viewLow) return keepHigh ? viewHigh - high : viewLow - low;
    // For a view of 0..100, content at 20..320 gets -20 and content at -250..50 gets 50; content
    // that covers both edges stays.
    if (low > viewLow) return viewLow - low;
    if (high < viewHigh) return viewHigh - high;
    return 0;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content ? content->RefAs<RectTransform>() : Ref<RectTransform>{};
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* set = viewport_.Get()) return set;
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport ? viewport->RefAs<RectTransform>() : Ref<RectTransform>{};
    // A new viewport may have no mask, so the next LateUpdate must look again.
    maskChecked_ = false;
}

Rect ScrollRect::ContentInViewport() const {
    const RectTransform* view = viewport();
    const RectTransform* box = content();
    if (!view || !box) return {};
    // Takes the box around all the transformed corners, so scaled or turned content still gives an
    // upright rectangle.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vector3& corner : box->GetWorldCorners()) {
        const Vector2 p = XY(view->transform().InverseTransformPoint(corner));
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vector2 ScrollRect::scrollPosition() const {
    const RectTransform* view = viewport();
    if (!view || !content()) return {};
    const Rect c = ContentInViewport(), v = view->rect();
    // With the view's top at 100 and the content's top at 130, 30 units are hidden above.
    return {v.x - c.x, (c.y + c.height) - (v.y + v.height)};
}

Vector2 ScrollRect::scrollRange() const {
    const RectTransform* view = viewport();
    if (!view || !content()) return {};
    const Rect c = ContentInViewport(), v = view->rect();
    return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

void ScrollRect::SetScrollPosition(Vector2 position) {
    const Vector2 now = scrollPosition();
    // The signs differ because a larger x position needs the content moved left, a larger y
    // position needs it moved up.
    Move({now.x - position.x, position.y - now.y});
}

void ScrollRect::SetVerticalScrollPosition(float position) {
    SetScrollPosition({scrollPosition().x, position});
}

float ScrollRect::verticalNormalizedPosition() const {
    const float range = scrollRange().y;
    // Content that fits counts as being at the top, which also avoids dividing by zero. Position
    // 50 in a range of 200 gives 0.75.
    return range <= kEpsilon ? 1.0f : 1.0f - std::clamp(scrollPosition().y / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetVerticalScrollPosition((1 - Clamp01(position)) * scrollRange().y);
}

Vector2 ScrollRect::Move(Vector2 delta) {
    const RectTransform* view = viewport();
    if (!view || !content()) return {};
    const Vector2 before = scrollPosition();
    ShiftContent(delta);
    const Rect c = ContentInViewport(), v = view->rect();
    const Vector2 fix{Correction(c.x, c.x + c.width, v.x, v.x + v.width, false),
                      Correction(c.y, c.y + c.height, v.y, v.y + v.height, true)};
    if (std::abs(fix.x) > kEpsilon || std::abs(fix.y) > kEpsilon) ShiftContent(fix);
    const Vector2 after = scrollPosition();
    // Listeners run after the correction, and the returned move uses the position measured before
    // they ran.
    if (after != before) onValueChanged.Invoke(after);
    return {before.x - after.x, after.y - before.y};
}

void ScrollRect::ShiftContent(Vector2 delta) {
    RectTransform* box = content();
    const Transform& view = viewport()->transform();
    // Sends two points through world space and subtracts them, so the origins cancel and only
    // scale and rotation act on the offset. Move has already checked that content and viewport
    // exist.
    const Vector3 from = view.TransformPoint({0, 0}), to = view.TransformPoint(delta);
    const Transform* parent = box->transform().parent();
    const Vector2 local =
        parent ? XY(parent->InverseTransformPoint(to)) - XY(parent->InverseTransformPoint(from))
               : XY(to) - XY(from);
    box->SetAnchoredPosition(box->anchoredPosition() + local);
}

void ScrollRect::Update() {
    if (dragging_ || !inertia || velocity_ == Vector2{}) return;
    const float dt = Time::unscaledDeltaTime();
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    const Vector2 wanted = velocity_ * dt;
    const Vector2 moved = Move(wanted);
    // Stopped by an end: the glide along that axis is over.
    if (std::abs(moved.x - wanted.x) > kEpsilon) velocity_.x = 0;
    if (std::abs(moved.y - wanted.y) > kEpsilon) velocity_.y = 0;
    // Raising the rate to the power of dt makes the slowdown independent of the frame rate: at
    // 0.135, half a second leaves about 0.37 of the speed.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (velocity_.Magnitude() < kStopSpeed) velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (maskChecked_) return;
    maskChecked_ = true;
    if (RectTransform* view = viewport(); view && !view->gameObject().GetComponent<RectMask>())
        view->gameObject().AddComponent<RectMask>();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const RectTransform* view = viewport();
    if (!dragging_ || !view) return;
    const float unit = view->pixelsPerUnit();
    if (unit <= 0) return;
    Vector2 delta = data.delta / unit;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta == Vector2{}) return;
    const Vector2 moved = Move(delta);
    const float dt = Time::unscaledDeltaTime();
    // Uses the real move, so pushing against an end adds no speed. From rest, 10 units in 0.02 s
    // are 500 per second, of which half, 250, is remembered.
    if (dt > 0) velocity_ = velocity_ + (moved / dt - velocity_) * kVelocitySmoothing;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

}  // namespace platform::ui
