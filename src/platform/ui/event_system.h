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
//   - pointer not pressed: a hovering mouse (PointerState::hovering) enters and exits objects as
//     it moves over them, as a held pointer does; when it stops hovering it exits.
// Events go to the nearest object from the hit upwards with a live handler for them (see
// pointer_events.h). A handler that throws is logged and the others still run.
//
// Keys, while no service overlay holds the pointer: Tab moves the keyboard's focus to the next
// button on top (reading order: top to bottom, then left to right), Enter or Space submit to the
// focused button, or else to the default button on top. A button is on top when a press at its
// centre would reach it: a popup's backdrop or the curtain of a scene change hides the buttons
// under it from the keys as from the pointer. A pointer press takes the focus away.
//
// The first canvas makes one (kept through scene loads) when none exists; of several, only
// `current()` works.
#include "platform/core/component.h"
#include "platform/input/input.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_events.h"

namespace platform::ui {

class Button;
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

    // Whether a press at the button's centre would reach it now.
    static bool IsOnTop(const Button& button);
    // The live default button on top that can be pressed now (the one that came alive last, if
    // several are), or none.
    static Button* DefaultButtonOnTop();
    Button* focusedButton() const { return focused_.Get(); }

private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void Enter(GameObject* hit);
    void Cancel();
    void Hover(const PointerState& pointer);
    void MoveFocus();
    void SetFocus(Button* button);
    void Submit();

    PointerEventData data_;
    bool pressing_ = false;
    bool clickAllowed_ = false;
    Ref<GameObject> upTarget_;     // takes the up
    Ref<GameObject> clickTarget_;  // takes the click if the release is over it
    Ref<GameObject> dragTarget_;   // takes the drag once it begins
    Ref<GameObject> exitTarget_;   // takes the exit when the pointer leaves
    Ref<GameObject> enterTarget_;  // took the last enter
    Ref<GameObject> selected_;
    Ref<Button> focused_;
};

}  // namespace platform::ui
