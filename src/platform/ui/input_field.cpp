#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text_input.h"
#include "platform/ui/utf8.h"

namespace platform::ui {

void InputField::SetText(std::string_view text) {
    if (Replace(Utf8Printable(text))) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Replace(Utf8Printable(text));
}

void InputField::SetTextComponent(UIText* label) {
    textComponent_ = label ? label->RefAs<UIText>() : Ref<UIText>{};
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder ? placeholder->RefAs<Graphic>() : Ref<Graphic>{};
}

bool InputField::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void InputField::Select() {
    if (!IsInteractable()) return;
    EventSystem& events = EventSystem::EnsureExists();
    // Selecting the already selected object sends no OnSelect, so the focus is taken directly
    // here.
    if (events.currentSelectedGameObject() == &gameObject())
        Focus();
    else
        events.SetSelectedGameObject(&gameObject());
}

void InputField::Deselect() {
    // Ended first, so the OnDeselect that the call below brings finds no edit and onEndEdit runs
    // once.
    EndEdit();
    EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() == &gameObject())
        events->SetSelectedGameObject(nullptr);
}

void InputField::OnSelect() {
    selected_ = true;
    Focus();
    onSelect.Invoke();
}
void InputField::OnDeselect() {
    EndEdit();
    LeaveSelection();
}

void InputField::LeaveSelection() {
    if (!selected_) return;
    selected_ = false;
    onDeselect.Invoke();
}

void InputField::Update() {
    if (!focused_) return;
    caretSeconds_ += Time::unscaledDeltaTime();
    for (const TextInput::Entry& entry : TextInput::Take()) {
        switch (entry.kind) {
            case TextInput::Kind::Text:
                Insert(entry.text);
                break;
            case TextInput::Kind::Backspace: {
                std::string shorter = text_;
                Utf8PopBack(shorter);
                if (Replace(std::move(shorter))) onValueChanged.Invoke(text_);
                break;
            }
            case TextInput::Kind::Submit:
                Deselect();
                return;  // what was typed after return is not for this edit
        }
        if (!focused_) return;  // a listener ended the edit
    }
}

void InputField::LateUpdate() {
    if (UIText* label = textComponent()) {
        const bool caretOn =
            focused_ && std::fmod(caretSeconds_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
        label->richText = false;
        if (label->overflow != TextOverflow::RunOver)
            label->overflow = focused_ ? TextOverflow::EllipsisStart : TextOverflow::EllipsisEnd;
        shown_.assign(text_);
        if (caretOn) shown_ += kCaret;
        label->SetText(shown_);
    }
    if (Graphic* hint = placeholder()) hint->SetEnabled(text_.empty() && !focused_);
}

void InputField::OnDisable() {
    Deselect();
    LeaveSelection();  // a disabled field is not told of its deselection
}

bool InputField::Replace(std::string text) {
    // Counted in characters, not bytes. When the text is full, further typing is cut back to the
    // same text and reports no change.
    if (characterLimit > 0 && Utf8Length(text) > static_cast<std::size_t>(characterLimit))
        text = Utf8Prefix(text, static_cast<std::size_t>(characterLimit));
    if (text == text_) return false;
    text_ = std::move(text);
    return true;
}

void InputField::Insert(std::string_view typed) {
    if (Replace(text_ + Utf8Printable(typed))) onValueChanged.Invoke(text_);
}

void InputField::Focus() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    caretSeconds_ = 0;
    // Drops what was queued before the edit began, so it does not land in this field.
    TextInput::Clear();
    TextInput::SetRequested(true);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that calls Deselect does not end the edit twice.
    focused_ = false;
    TextInput::SetRequested(false);
    onEndEdit.Invoke(text_);
}

}  // namespace platform::ui
