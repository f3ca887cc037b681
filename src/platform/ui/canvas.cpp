#include "platform/ui/canvas.h"

#include <cmath>
#include <optional>

#include "platform/core/object.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {
namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float LiveGroupAlpha(const GameObject& object, float alpha) {
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (group.enabled()) alpha *= group.alpha;
    });
    return alpha;
}

bool BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (group.enabled() && !group.blocksRaycasts) blocks = false;
    });
    return blocks;
}

const RectMask* LiveMask(const GameObject& object) {
    const RectMask* mask = object.GetComponent<RectMask>();
    return mask && mask->enabled() ? mask : nullptr;
}

// `top` is the canvas's own object; any other object with a canvas belongs to that canvas.
void DrawTree(const GameObject& object, Painter& painter, float alpha, std::optional<Rect> clip, bool top) {
    if (!object.activeSelf()) return;
    if (!top && object.GetComponent<Canvas>()) return;
    alpha = LiveGroupAlpha(object, alpha);
    // Alphas multiply down the tree, so nothing below could become visible again. RaycastTree has
    // no such test: alpha does not affect hits.
    if (alpha <= 0) return;
    object.ForEachComponent<Graphic>([&](Graphic& graphic) {
        if (graphic.enabled()) graphic.Draw(painter, alpha);
    });

    // The mask takes effect after the object's own graphics are drawn, so it clips the children
    // only. Nested masks intersect, so a clip can only shrink on the way down.
    std::optional<Rect> childClip = clip;
    if (const RectMask* mask = LiveMask(object)) {
        childClip = clip ? Intersect(*clip, mask->screenRect()) : mask->screenRect();
        painter.SetClip(childClip);
    }
    for (const auto& child : object.children()) DrawTree(*child, painter, alpha, childClip, false);
    // Gives the siblings drawn next their own clip back. When the two are equal, the painter
    // already has the right one.
    if (childClip != clip) painter.SetClip(clip);
}

// The reverse of the drawing order: children last to first, then the object's own graphics.
Graphic* RaycastTree(const GameObject& object, Vector2 screen, bool top) {
    if (!object.activeSelf()) return nullptr;
    if (!top && object.GetComponent<Canvas>()) return nullptr;
    if (!BlocksRaycasts(object)) return nullptr;
    const RectMask* mask = LiveMask(object);
    if (!mask || mask->screenRect().Contains(screen)) {
        const auto& children = object.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (Graphic* hit = RaycastTree(**it, screen, false)) return hit;
    }
    const auto& components = object.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = (*it)->As<Graphic>();
        if (graphic && graphic->enabled() && graphic->raycastTarget && graphic->IsRaycastHit(screen))
            return graphic;
    }
    return nullptr;
}

}  // namespace

Canvas::Canvas() { KeepOnLiveList(LiveCanvases()); }

LiveList<Canvas>& Canvas::LiveCanvases() {
    static LiveList<Canvas> list{&LiveRenderers()};
    return list;
}

void Canvas::OnCreate() {
    Refresh();
}

void Canvas::OnEnable() {
    EventSystem::EnsureExists();
    Refresh();
}

void Canvas::LateUpdate() {
    Refresh();
}

void Canvas::Render(Painter& painter) {
    Refresh();
    float alpha = 1;
    // DrawTree starts at this object, so for a nested canvas the alpha of the groups above has to
    // be gathered here.
    if (const GameObject* parent = gameObject().parent()) alpha = CanvasGroup::GroupAlpha(*parent);
    painter.SetClip(std::nullopt);
    DrawTree(gameObject(), painter, alpha, std::nullopt, true);
    painter.SetClip(std::nullopt);
}

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera ? camera->RefAs<Camera>() : Ref<Camera>{};
    Refresh();
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Climbs to the top without stopping, so the last canvas found, the outermost, wins.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    const Vector2 screen = ScreenSize();
    const Vector2 reference = root->referenceResolution;
    // A size of zero, such as a screen with no area, would break the division or the logarithm
    // below.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Blending logarithms treats doubling and halving as equal and opposite: 2160 × 960 against
    // 1080 × 1920 gives 1 and -1, so a match of 0.5 yields a scale of 1, where a plain average of
    // 2 and 0.5 would give 1.25.
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    return std::exp2(Lerp(byWidth, byHeight, Clamp01(root->matchWidthOrHeight)));
}

Vector2 Canvas::size() const {
    // Matching the width, a 540 × 1200 screen has a scale of 0.5 and a size of 1080 × 2400: the
    // width stays at the reference and the height takes up the difference.
    return ScreenSize() / scaleFactor();
}

float Canvas::pixelsPerWorldUnit() const {
    const Camera* camera = rootCanvas()->worldCamera();
    // Without a camera one world unit is one pixel, in step with the point conversions below.
    return camera ? camera->PixelsPerUnit() : 1.0f;
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    const Camera* camera = rootCanvas()->worldCamera();
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const Camera* camera = rootCanvas()->worldCamera();
    if (!camera) return screen;
    const Vector3 world = camera->ScreenToWorldPoint(screen);
    // Puts the point on the plane z = 0, whatever depth the camera returns.
    return {world.x, world.y, 0};
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
    return WorldToScreenPoint(transform().TransformPoint(canvasPoint));
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    return transform().InverseTransformPoint(ScreenToWorldPoint(screen));
}

Graphic* Canvas::Raycast(Vector2 screen) const {
    // RaycastTree only sees groups from this object down, so one above a nested canvas that lets
    // the pointer through is checked here.
    if (const GameObject* parent = gameObject().parent())
        for (const GameObject* o = parent; o; o = o->parent())
            if (!BlocksRaycasts(*o)) return nullptr;
    return RaycastTree(gameObject(), screen, true);
}

Canvas::Placement Canvas::CurrentPlacement() const {
    Placement p;
    p.root = isRootCanvas();
    // A nested canvas keeps the default values, so its placement does not change with screen or
    // camera; after its first layout, only a new hierarchy version triggers another.
    if (!p.root) return p;
    const Camera* camera = worldCamera();
    const Transform& t = transform();
    p.centre = camera ? Vector2(camera->transform().position()) : ScreenSize() / 2;
    // Pixels per canvas unit over pixels per world unit: 0.5 and 100 give 0.005 world units per
    // canvas unit.
    p.worldPerCanvasUnit = scaleFactor() / pixelsPerWorldUnit();
    p.parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::One();
    p.size = size();
    return p;
}

void Canvas::Place(const Placement& p) {
    if (!p.root) return;
    Transform& t = transform();
    const float unit = p.worldPerCanvasUnit;
    // Only x and y follow the camera; the canvas keeps its own depth.
    t.SetPosition({p.centre.x, p.centre.y, t.position().z});
    t.SetRotation(0);
    // Divides out the parent's scale: a unit of 0.01 under a parent scaled by 2 becomes a local
    // 0.005. A parent scale of 0 cannot be divided out, so the unit is used as it is.
    t.SetLocalScale({p.parentScale.x != 0 ? unit / p.parentScale.x : unit,
                     p.parentScale.y != 0 ? unit / p.parentScale.y : unit, 1});
}

void Canvas::Refresh() {
    const Placement placement = CurrentPlacement();
    const std::uint64_t hierarchy = gameObject().hierarchyVersion();
    // placed_ starts empty and an empty optional equals no placement, so the first call always
    // lays out.
    if (placed_ == placement && laidOutHierarchy_ == hierarchy) return;
    Place(placement);
    RectTransform::ApplyChildren(gameObject());
    placed_ = placement;
    // Stores the version read before the layout, so if the layout itself changes it, the next call
    // sees a difference.
    laidOutHierarchy_ = hierarchy;
}

const std::vector<Canvas*>& CanvasesTopmostFirst() {
    static std::vector<Canvas*> canvases;
    const std::vector<Canvas*>& live = Canvas::LiveCanvases().members();
    canvases.assign(live.rbegin(), live.rend());
    // An insertion sort: stable, in place (no buffer), and the canvases are few.
    for (std::size_t i = 1; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        std::size_t j = i;
        for (; j > 0 && canvases[j - 1]->sortingOrder < canvas->sortingOrder; --j)
            canvases[j] = canvases[j - 1];
        canvases[j] = canvas;
    }
    return canvases;
}

}  // namespace platform::ui
