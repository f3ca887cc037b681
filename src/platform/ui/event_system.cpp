#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/world.h"

namespace platform::ui {
namespace {

Ref<EventSystem>& Current() {
    static Ref<EventSystem> current;
    return current;
}

// Whether `object` has a live component implementing the handler interface H.
template <class H>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && c->As<H>()) return true;
    return false;
}

// The nearest object from `start` up through its parents that handles H.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (HasHandler<H>(*o)) return o;
    return nullptr;
}

// To the live handlers on `target` when the event starts; by index, as a handler may add components
// (destruction waits for the end of the frame, so indices hold).
template <class H, class Call>
void Send(GameObject* target, const char* hookName, Call call) {
    if (!target) return;
    const auto& components = target->components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component* component = components[i].get();
        auto* handler = component->As<H>();
        if (handler && component->isActiveAndEnabled())
            World::Invoke(*component, hookName, [&] { call(*handler); });
    }
}

GameObject* HitObject(Vector2 screen) {
    Graphic* hit = EventSystem::RaycastAll(screen);
    return hit ? &hit->gameObject() : nullptr;
}

Ref<GameObject> RefTo(GameObject* object) {
    return object ? object->ref() : Ref<GameObject>{};
}

Vector2 CentreOf(const Button& button) {
    return RectTransform::Of(button.gameObject()).screenRect().Center();
}

// The live buttons a key may press now, in the order they came alive.
std::vector<Button*> PressableButtonsOnTop() {
    std::vector<Button*> buttons;
    for (const Ref<Button>& ref : Button::liveButtons())
        if (Button* button = ref.Get(); button && button->IsInteractable() && EventSystem::IsOnTop(*button))
            buttons.push_back(button);
    return buttons;
}

}  // namespace

EventSystem* EventSystem::current() {
    Ref<EventSystem>& ref = Current();
    if (!ref) {
        // The current one went away: another live one takes over.
        if (auto* other = FindObjectOfType<EventSystem>()) ref = other->RefAs<EventSystem>();
    }
    return ref.Get();
}

EventSystem& EventSystem::EnsureExists() {
    if (EventSystem* existing = current()) return *existing;
    GameObject* object = GameObject::Create("EventSystem");
    if (!object->parent()) GameObject::DontDestroyOnLoad(object);
    auto* system = object->AddComponent<EventSystem>();
    Current() = system->RefAs<EventSystem>();
    return *system;
}

Graphic* EventSystem::RaycastAll(Vector2 screen) {
    for (Canvas* canvas : CanvasesTopmostFirst())
        if (Graphic* hit = canvas->Raycast(screen)) return hit;
    return nullptr;
}

float EventSystem::dragThresholdPixels() {
    // A 1920 by 1080 screen gives 0.01 × 1080 = 10.8 pixels, in either orientation.
    return kDragThresholdScreenFraction * static_cast<float>(std::min(Screen::width(), Screen::height()));
}

void EventSystem::OnCreate() {
    if (!Current()) Current() = RefAs<EventSystem>();
}

void EventSystem::OnDisable() {
    Cancel();
    SetFocus(nullptr);
}

void EventSystem::Update() {
    if (current() != this) return;
    const PointerState& pointer = Input::pointer();
    if (pointer.down) Press(pointer.position);
    // Skipped in the frame of the down, as Press has already stored the position and entered what
    // it hit.
    if (pressing_ && pointer.held && !pointer.down) Move(pointer.position);
    // Comes after the press, so a down and an up reported in the same frame still make a full
    // press and can click.
    if (pressing_ && pointer.up) Release(pointer.position);
    // Release has cleared pressing_ by now, so a hovering mouse enters again in the very frame of
    // the release.
    if (!pressing_) Hover(pointer);
    if (Input::pointerCaptured()) return;
    if (Input::GetKeyDown(Key::Tab)) MoveFocus();
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space)) Submit();
}

bool EventSystem::IsOnTop(const Button& button) {
    if (!button.isActiveAndEnabled()) return false;
    // Comparing the nearest click handler lets a hit on the button's child label count, while a
    // covering object or an empty spot gives another object or none.
    return FindHandler<IPointerClickHandler>(HitObject(CentreOf(button))) == &button.gameObject();
}

Button* EventSystem::DefaultButtonOnTop() {
    const std::vector<Button*> buttons = PressableButtonsOnTop();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        if ((*it)->isDefault) return *it;
    return nullptr;
}

void EventSystem::Hover(const PointerState& pointer) {
    if (!pointer.hovering) {
        if (enterTarget_ || exitTarget_) Enter(nullptr);
        return;
    }
    data_.position = pointer.position;
    Enter(HitObject(pointer.position));
}

void EventSystem::MoveFocus() {
    std::vector<Button*> buttons = PressableButtonsOnTop();
    if (buttons.empty()) return SetFocus(nullptr);
    // Reading order; screen y grows upwards.
    std::stable_sort(buttons.begin(), buttons.end(), [](const Button* a, const Button* b) {
        const Vector2 pa = CentreOf(*a), pb = CentreOf(*b);
        // Buttons at (100, 500), (300, 500) and (100, 200) come in that order; centres whose y
        // differs even slightly count as separate rows.
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    const auto at = std::find(buttons.begin(), buttons.end(), focused_.Get());
    // With no focus, or a focused button no longer in the list, this starts at the front; the last
    // button wraps round to it.
    SetFocus(at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1));
}

void EventSystem::SetFocus(Button* button) {
    Button* old = focused_.Get();
    if (old == button) return;
    if (old) old->SetFocused(false);
    focused_ = button ? button->RefAs<Button>() : Ref<Button>{};
    if (button) button->SetFocused(true);
}

void EventSystem::Submit() {
    Button* focused = focused_.Get();
    // The button may have been disabled or covered since it took the focus; the key then falls
    // through to the default button.
    if (focused && !(focused->IsInteractable() && IsOnTop(*focused))) {
        SetFocus(nullptr);
        focused = nullptr;
    }
    Button* target = focused ? focused : DefaultButtonOnTop();
    if (!target) return;
    World::Invoke(*target, "OnSubmit", [target] { target->OnSubmit(); });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    GameObject* old = selected_.Get();
    // Stored before the events go out, so a handler that asks for the selection sees the new one,
    // and selecting the same object again from a handler returns at once instead of looping.
    selected_ = RefTo(object);
    Send<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(object, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Press(Vector2 position) {
    if (pressing_) Cancel();
    SetFocus(nullptr);
    GameObject* hit = HitObject(position);
    data_ = {};
    data_.position = data_.pressPosition = position;
    pressing_ = true;
    Enter(hit);

    GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    data_.pointerPress = RefTo(downTarget ? downTarget : clickTarget);
    // Targets are fixed here for the whole press. Each is looked up separately, so the click can
    // belong to a button and the drag to the list around it.
    upTarget_ = RefTo(FindHandler<IPointerUpHandler>(hit));
    clickTarget_ = RefTo(clickTarget);
    dragTarget_ = RefTo(FindHandler<IDragHandler>(hit));
    clickAllowed_ = clickTarget != nullptr;

    // With no select handler under the press this passes none, which clears the selection and so
    // ends an input field's edit.
    SetSelectedGameObject(FindHandler<ISelectHandler>(hit));
    Send<IPointerDownHandler>(downTarget, "OnPointerDown",
                              [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(Vector2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    Enter(HitObject(position));

    GameObject* drag = dragTarget_.Get();
    if (!drag) return;
    // Measured straight from the press point, not along the path: with a threshold of 10.8, an
    // offset of (8, 6) is 10 pixels and starts nothing, while (9, 7) is about 11.4 and starts the
    // drag.
    if (!data_.dragging && Vector2::Distance(position, data_.pressPosition) >= dragThresholdPixels()) {
        data_.dragging = true;
        // The press now belongs to the drag: a button under a dragged list does not click.
        if (clickTarget_.Get() != drag) clickAllowed_ = false;
        Send<IBeginDragHandler>(FindHandler<IBeginDragHandler>(drag), "OnBeginDrag",
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (data_.dragging && data_.delta != Vector2{})
        Send<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(Vector2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    GameObject* hit = HitObject(position);
    data_.pointerEnter = RefTo(hit);

    Send<IPointerUpHandler>(upTarget_.Get(), "OnPointerUp",
                            [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    GameObject* clickTarget = clickTarget_.Get();
    // Judged by where the pointer is released, so sliding off the button and back still clicks,
    // unless another object's drag took the press.
    if (clickAllowed_ && clickTarget && FindHandler<IPointerClickHandler>(hit) == clickTarget)
        Send<IPointerClickHandler>(clickTarget, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging)
        if (GameObject* drag = dragTarget_.Get())
            Send<IEndDragHandler>(FindHandler<IEndDragHandler>(drag), "OnEndDrag",
                                  [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    // Must precede Cancel, which empties the exit target and would leave the object without its
    // OnPointerExit.
    Enter(nullptr);
    Cancel();
}

void EventSystem::Enter(GameObject* hit) {
    data_.pointerEnter = RefTo(hit);
    GameObject* oldExit = exitTarget_.Get();
    GameObject* newExit = FindHandler<IPointerExitHandler>(hit);
    GameObject* oldEnter = enterTarget_.Get();
    GameObject* newEnter = FindHandler<IPointerEnterHandler>(hit);
    // Enter and exit are tracked apart, as an object may handle just one of them. Moving between
    // two children of the same handler finds the same object again and sends nothing.
    exitTarget_ = RefTo(newExit);
    enterTarget_ = RefTo(newEnter);
    if (oldExit != newExit)
        Send<IPointerExitHandler>(oldExit, "OnPointerExit",
                                  [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    if (oldEnter != newEnter)
        Send<IPointerEnterHandler>(newEnter, "OnPointerEnter",
                                   [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

// Forgets the press silently: no up, exit or end-drag event goes out, so Release sends its own
// first. The selection and the focus stay as they are.
void EventSystem::Cancel() {
    pressing_ = false;
    clickAllowed_ = false;
    data_.dragging = false;
    upTarget_ = clickTarget_ = dragTarget_ = exitTarget_ = enterTarget_ = Ref<GameObject>{};
}

}  // namespace platform::ui
