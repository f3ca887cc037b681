#pragma once
// Button: runs its click listeners when the player presses and releases on it (see
// event_system.h for what counts as a click). A button that is not interactable (its own switch,
// or a CanvasGroup above it) ignores presses and clicks and shows its disabled colour. The colour
// shows the state on the target graphic (by default the graphic on the button's own object):
// normal, pressed while held, disabled; it is applied at LateUpdate, before drawing.
#include "platform/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    struct Colors {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    Colors colors;
    UIEvent<> onClick;

    // Its own switch, the groups above it, and being live.
    bool IsInteractable() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    Ref<Graphic> targetGraphic_;
    bool pressed_ = false;
};

}  // namespace platform::ui
