#pragma once
// InputField: a one-line text field the player types into. Pressing on it selects and focuses it
// (or Select() from code); while focused it takes the typed text from the TextInput queue at its
// Update: printable characters are added up to characterLimit characters (0: no limit),
// backspace removes the last character, return ends the edit. Pressing anywhere else, Deselect(),
// or disabling the field also ends the edit. onValueChanged runs after every change of the text
// (typed or set), onEndEdit once when an edit ends, with the final text; onSelect when the field
// is selected and onDeselect when the selection leaves it.
//
// The field shows its text in `textComponent` (literally: typed tags are not rich text) with a
// blinking caret while focused, on real time; `placeholder` shows while the text is empty and the
// field is not focused. A label that cuts what is wider than it (UIText::overflow) shows the end of
// the text while focused, where the typing goes on, and its start otherwise. The display is written
// at LateUpdate.
#include <string>

#include "platform/core/ref.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_text.h"

namespace platform::ui {

class InputField : public Component, public ISelectHandler, public IDeselectHandler {
public:
    // The caret is shown, then hidden, for this long each.
    static constexpr float kCaretBlinkSeconds = 0.5f;
    static constexpr std::string_view kCaret = "|";

    int characterLimit = 0;
    bool interactable = true;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<> onSelect;
    UIEvent<> onDeselect;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit, control characters dropped) and reports the change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    UIText* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(UIText* label);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    bool IsInteractable() const;
    // Selects the field in the event system and focuses it.
    void Select();
    // Ends the edit and gives up the selection.
    void Deselect();

    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Whether the text changed.
    bool Replace(std::string text);
    void Insert(std::string_view typed);
    void Focus();
    void EndEdit();
    void LeaveSelection();

    std::string text_;
    std::string shown_;  // the text with the caret, kept so that blinking allocates nothing
    Ref<UIText> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    bool selected_ = false;
    float caretSeconds_ = 0;
};

}  // namespace platform::ui
