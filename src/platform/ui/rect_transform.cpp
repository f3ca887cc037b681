#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/canvas.h"

namespace platform::ui {
namespace {

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, GameObject* parent, const RectLayout& layout) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    auto* rt = object->AddComponent<RectTransform>();
    rt->SetLayout(layout);
    return rt;
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::OnCreate() {
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector2 local = XY(transform().localPosition());
    // The Transform has been moved since the last write. If x was written as 30 with the reference
    // at 10 and now reads 50, the result is 40, not the stored 20.
    if (written_ && local != writtenLocal_) return local - AnchorReference();
    return anchoredPosition_;
}

template <class Mutate>
void RectTransform::Change(Mutate mutate) {
    // Must be read before mutate runs: a direct move is measured from the anchor reference, which
    // new anchors or a new pivot would shift.
    const Vector2 kept = anchoredPosition();
    mutate();
    anchoredPosition_ = kept;
    // Makes ApplyPosition take the kept offset. Left set after a direct move, it would derive the
    // offset again from the changed anchors.
    written_ = false;
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Change([&] { anchorMin_ = anchor; });
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
    Change([&] { anchorMax_ = anchor; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vector2 pivot) {
    Change([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Change([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    // Drops a direct move made since the last write, which would otherwise win over the position
    // just given.
    written_ = false;
    ApplyPosition();  // the size is unchanged, so the children keep their places relative to us
}

void RectTransform::SetLayout(const RectLayout& layout) {
    anchorMin_ = layout.anchorMin;
    anchorMax_ = layout.anchorMax;
    pivot_ = layout.pivot;
    sizeDelta_ = layout.sizeDelta;
    anchoredPosition_ = layout.anchoredPosition;
    written_ = false;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Vector2 size) {
    const Rect parent = ParentRect();
    // The inverse of size(): in a parent 400 wide with anchors 0.25 and 0.75, asking for 250
    // stores 250 - 200 = 50.
    SetSizeDelta({size.x - parent.width * (anchorMax_.x - anchorMin_.x),
                  size.y - parent.height * (anchorMax_.y - anchorMin_.y)});
}

Vector2 RectTransform::size() const {
    if (IsDrivenByCanvas()) return gameObject().GetComponent<Canvas>()->size();
    // The parent's rectangle comes from its own size(), so this climbs until it meets a root
    // canvas or a parent without a rect transform. Where both anchors are equal, the parent's
    // share is zero and sizeDelta alone is the size.
    const Rect parent = ParentRect();
    return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    // A root canvas is centred on its origin whatever pivot_ holds.
    const Vector2 p = IsDrivenByCanvas() ? Vector2{0.5f, 0.5f} : pivot_;
    return {-s.x * p.x, -s.y * p.y, s.x, s.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.y + r.height}),
            t.TransformPoint({r.x + r.width, r.y + r.height}), t.TransformPoint({r.x + r.width, r.y})};
}

ScreenQuad RectTransform::screenQuad() const {
    const Canvas* root = canvas();
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const float unit = root ? root->pixelsPerWorldUnit() : 1.0f;
    const Vector2 s = size();
    const Vector2 p = IsDrivenByCanvas() ? Vector2{0.5f, 0.5f} : pivot_;
    // A negative scale mirrors the rectangle about its pivot.
    const Vector2 effectivePivot{scale.x < 0 ? 1 - p.x : p.x, scale.y < 0 ? 1 - p.y : p.y};
    // Sizes stay positive; mirroring is carried by the effective pivot and the flip flag.
    const float width = s.x * std::abs(scale.x) * unit;
    const float height = s.y * std::abs(scale.y) * unit;
    const Vector2 at = root ? root->WorldToScreenPoint(t.position()) : XY(t.position());
    // The unturned rectangle is placed so that its pivot falls on the object's screen point. Width
    // 200, pivot 0.25 and a negative x scale give an effective pivot of 0.75 and a left edge 150
    // to the left of that point.
    return {{at.x - width * effectivePivot.x, at.y - height * effectivePivot.y, width, height},
            t.rotation(),
            effectivePivot,
            scale.x < 0};
}

Rect RectTransform::screenRect() const {
    const Canvas* root = canvas();
    // Starting from the infinities lets the first corner set all four bounds; under rotation, any
    // corner may be the extreme one.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vector3& corner : GetWorldCorners()) {
        const Vector2 p = root ? root->WorldToScreenPoint(corner) : XY(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    // Tested in local units, where the rectangle is axis-aligned even when the object is turned or
    // scaled.
    return rect().Contains(ScreenToLocalPoint(screen));
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
    const Canvas* root = canvas();
    const Vector3 world = root ? root->ScreenToWorldPoint(screen) : Vector3(screen);
    return XY(transform().InverseTransformPoint(world));
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 local) const {
    const Canvas* root = canvas();
    const Vector3 world = transform().TransformPoint(local);
    return root ? root->WorldToScreenPoint(world) : XY(world);
}

float RectTransform::pixelsPerUnit() const {
    const Canvas* root = canvas();
    return std::abs(transform().lossyScale().y) * (root ? root->pixelsPerWorldUnit() : 1.0f);
}

Canvas* RectTransform::canvas() const {
    Canvas* nearest = gameObject().GetComponentInParent<Canvas>();
    // A nested canvas resolves to its root, which does the mapping to the screen.
    return nearest ? nearest->rootCanvas() : nullptr;
}

void RectTransform::Apply() {
    ApplyPosition();
    ApplyChildren(gameObject());
}

void RectTransform::ApplyChildren(GameObject& object) {
    // Plain objects are looked through to reach rect transforms below them. Where one is found its
    // own Apply carries on downwards, so no branch is applied twice.
    for (const auto& child : object.children()) {
        if (auto* rt = child->GetComponent<RectTransform>())
            rt->Apply();
        else
            ApplyChildren(*child);
    }
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = gameObject().parent();
    return parent ? LocalRectOf(*parent) : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // The pivot picks a point between the anchors. With parent x -200, width 400, anchors 0.25 and
    // 0.75 and pivot 0, the result is -200 + 100 = -100.
    return {parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

bool RectTransform::IsDrivenByCanvas() const {
    const Canvas* own = gameObject().GetComponent<Canvas>();
    return own && own->isRootCanvas();
}

void RectTransform::ApplyPosition() {
    if (IsDrivenByCanvas()) return;
    const Vector2 position = anchoredPosition();
    // Storing the offset adopts a direct move for good, so later parent changes are applied on top
    // of it.
    anchoredPosition_ = position;
    const Vector2 local = AnchorReference() + position;
    // Layout is flat, so the existing z is kept.
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
    writtenLocal_ = local;
    written_ = true;
}

Rect LocalRectOf(const GameObject& object) {
    // The rect transform is asked first, since its rect() already covers the root canvas case.
    if (const auto* rt = object.GetComponent<RectTransform>()) return rt->rect();
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        const Vector2 s = canvas->size();
        return {-s.x / 2, -s.y / 2, s.x, s.y};
    }
    return {};
}

}  // namespace platform::ui
