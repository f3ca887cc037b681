#pragma once
// What the event system tells interface objects about the pointer, and the small interfaces a
// component implements to hear it. The event system finds the topmost raycast target under the
// pointer and hands each event to the nearest object, from the target up through its parents,
// that has a live component implementing the event's interface; every such component on that
// object receives it, in component order. Events arrive during the Update step of the frame.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace platform::ui {

struct PointerEventData {
    Vector2 position;              // screen pixels, origin at the lower left
    Vector2 pressPosition;         // where the press began
    Vector2 delta;                 // movement since the last frame
    Ref<GameObject> pointerEnter;  // the raycast target under the pointer (none when over nothing)
    Ref<GameObject> pointerPress;  // the object that took the press
    bool dragging = false;
};

// Pointer went down over the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// The pointer that went down over the object was released (wherever it is now).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Down and up over the same object, without a drag in between that another object took.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// The pointer came over the object: pressed, or a mouse hovering (PointerState::hovering). A
// finger is only over something while it is held.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

// The pointer left the object: moved off it, or was released (a hovering mouse enters again).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// A press that travelled further than the drag threshold. Begin, then every frame it moves,
// then end at release.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// The object became, or stopped being, the event system's selected object (a focused input
// field). A press elsewhere moves the selection.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Enter or Space pressed for the object: the focused one, else the default button on top (see
// event_system.h).
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace platform::ui
