#pragma once
// EventSystem: turns the primary pointer into pointer events on interface objects. Once a frame,
// at the Update step, it reads Input and hit-tests the raycast targets of the live canvases from
// the topmost down (highest sortingOrder first; inside a canvas, what is drawn later first), then:
//   - pointer went down: enter and down to the target under it; the press also moves the selection
//     (a focused input field loses focus when the player presses elsewhere);
//   - pointer held: past the drag threshold, a drag begins on the nearest drag handler (and a
//     press that a different object drags can no longer click); moving off the entered object
//     sends exit to it and enter to the new one;
//   - pointer went up: up to the object that took the down, click when the pointer is still over
//     the object that took the press and no other object dragged, end of drag, and exit.
// Events go to the nearest object from the hit upwards with a live handler for them (see
// pointer_events.h). A handler that throws is logged and the others still run.
//
// The first canvas makes one (kept through scene loads) when none exists; of several, only
// `current()` works.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/pointer_events.h"

namespace platform::ui {

class Graphic;

class EventSystem : public Component {
public:
    // Fraction of the screen's shorter side the pointer must travel before a press is a drag.
    static constexpr float kDragThresholdScreenFraction = 0.01f;

    static EventSystem* current();
    // The current event system, made when there is none.
    static EventSystem& EnsureExists();
    // The topmost raycast target under a screen point across every live canvas, or none.
    static Graphic* RaycastAll(Vector2 screen);
    static float dragThresholdPixels();

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Moves the selection, telling the old object it was deselected and the new one selected.
    void SetSelectedGameObject(GameObject* object);
    // Whether the held pointer is over a raycast target.
    bool IsPointerOverGameObject() const { return pressing_ && static_cast<bool>(data_.pointerEnter); }

private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Enter(GameObject* hit);
    void Cancel();

    PointerEventData data_;
    bool pressing_ = false;
    bool clickAllowed_ = false;
    Ref<GameObject> upTarget_;     // takes the up
    Ref<GameObject> clickTarget_;  // takes the click if the release is over it
    Ref<GameObject> dragTarget_;   // takes the drag once it begins
    Ref<GameObject> exitTarget_;   // takes the exit when the pointer leaves
    Ref<GameObject> enterTarget_;  // took the last enter
    Ref<GameObject> selected_;
};

}  // namespace platform::ui
