#pragma once
// Button: runs its click listeners when the player presses and releases on it (see
// event_system.h for what counts as a click), or presses Enter or Space while it has the focus or
// is the default button on top. A button that is not interactable (its own switch, or a CanvasGroup
// above it) ignores presses, clicks and keys and shows its disabled colour. The colour shows the
// state on the target graphic (by default the graphic on the button's own object): normal,
// highlighted while a mouse hovers over it or it has the keyboard's focus, pressed while held,
// disabled; it is applied at LateUpdate, before drawing. A tint is only a shade, so the keyboard's
// focus also shows the button's focus mark, when it has one: a graphic of its own (an outline round
// it), enabled at LateUpdate while the button has the focus and can be pressed, disabled otherwise.
//
// A screen or popup marks its main action `isDefault`; the event system finds the default button
// that is on top among the live ones (see event_system.h).
#include <vector>

#include "platform/core/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler,
               public ISubmitHandler {
public:
    struct Colors {
        Color normal = Color::White();
        // A multiplied tint can only darken: a light shade, kept well apart from the pressed one.
        Color highlighted{0.84f, 0.84f, 0.84f, 1};
        Color pressed{0.68f, 0.68f, 0.68f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    // The main action of its screen or popup: what Enter and Space press when nothing has the focus.
    bool isDefault = false;
    Colors colors;
    Ref<Graphic> focusMark;  // none by default
    UIEvent<> onClick;

    // The buttons alive now, in the order they came alive.
    static const std::vector<Ref<Button>>& liveButtons();

    // Its own switch, the groups above it, and being live.
    bool IsInteractable() const;
    bool IsHighlighted() const { return hovered_ || focused_; }
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    // The keyboard's focus (Tab moves it; the event system sets it).
    void SetFocused(bool focused) { focused_ = focused; }
    bool focused() const { return focused_; }
    // Enter or Space: the click's listeners, if interactable.
    void OnSubmit() override;

    // Tests only (through the reset registry).
    static void ResetForTests();

private:
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool focused_ = false;
};

}  // namespace platform::ui
