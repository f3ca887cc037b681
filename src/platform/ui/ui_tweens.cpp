#include "platform/ui/ui_tweens.h"

#include "platform/core/object.h"
#include "platform/tween/tween_text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace platform::ui::Tweens {
namespace {

// Writes through a weak handle, so a widget destroyed apart from its object is never touched.
template <class Widget, class T>
Tween WidgetTween(TweenTarget target, Widget& widget, T (*read)(const Widget&), void (*write)(Widget&, T),
                  T end, float duration) {
    const Ref<Widget> ref = widget.template RefAs<Widget>();
    // A widget that is gone reads as T{} and its writes are skipped.
    return platform::Tweens::To<T>(
        std::move(target), [ref, read]() { return ref ? read(*ref) : T{}; },
        [ref, write](const T& value) {
            if (ref) write(*ref, value);
        },
        end, duration);
}

std::function<void(const std::string&)> LabelSetter(UIText& label) {
    // Captures the handle rather than the reference, since the callback outlives this call and may
    // outlive the label. A repeated equal string costs no new layout, as SetText returns early on
    // it.
    return [ref = label.RefAs<UIText>()](const std::string& text) {
        if (ref) ref->SetText(text);
    };
}

}  // namespace

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    // The template arguments are written out because a lambda converts to a function pointer only
    // when the parameter types are already known, not during deduction.
    return WidgetTween<RectTransform, Vector2>(
        rect.transform(), rect, [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

Tween AnchorPosX(RectTransform& rect, float endX, float duration) {
    return WidgetTween<RectTransform, float>(
        rect.transform(), rect, [](const RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) {
            // Reads y afresh at each step, so an AnchorPosY tween on the same rectangle can run
            // alongside.
            r.SetAnchoredPosition({x, r.anchoredPosition().y});
        },
        endX, duration);
}

Tween AnchorPosY(RectTransform& rect, float endY, float duration) {
    return WidgetTween<RectTransform, float>(
        rect.transform(), rect, [](const RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) {
            r.SetAnchoredPosition({r.anchoredPosition().x, y});
        },
        endY, duration);
}

Tween Fade(Graphic& graphic, float endAlpha, float duration) {
    return WidgetTween<Graphic, float>(
        graphic, graphic, [](const Graphic& g) { return g.color.a; },
        [](Graphic& g, float a) { g.color.a = a; }, endAlpha, duration);
}

Tween Fade(CanvasGroup& group, float endAlpha, float duration) {
    return WidgetTween<CanvasGroup, float>(
        group, group, [](const CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float a) { g.alpha = a; }, endAlpha, duration);
}

Tween FillAmount(UIImage& image, float end, float duration) {
    // SetFillAmount clamps each step to 0..1, so an end of 1.5 still stops at a full image.
    return WidgetTween<UIImage, float>(
        image, image, [](const UIImage& i) { return i.fillAmount(); },
        [](UIImage& i, float f) { i.SetFillAmount(f); }, end, duration);
}

Tween Counter(UIText& label, std::int64_t from, std::int64_t to, float duration) {
    return platform::Tweens::Counter(label, LabelSetter(label), from, to, duration);
}

Tween Typing(UIText& label, std::string text, float duration) {
    // Also hands over a reader of the label's current text, which gives an empty string once the
    // label is gone.
    return platform::Tweens::Typing(
        label, [ref = label.RefAs<UIText>()] { return ref ? ref->text() : std::string(); }, LabelSetter(label),
        std::move(text), duration);
}

}  // namespace platform::ui::Tweens
