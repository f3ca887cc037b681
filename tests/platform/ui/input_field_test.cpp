// The text input field: focus by pressing, typing through the TextInput queue up to the limit,
// end of edit by return, by a press elsewhere or by code, its selection events, and what it shows.
#include <string>
#include <vector>

#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui_text.h"
#include "support/main_thread_contract.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        UIImage* box = Image("Name", nullptr, Centered({0, 300}, {600, 100}));
        field = box->gameObject().AddComponent<InputField>();
        label = Rect("Text", &box->gameObject(), FullStretch())->gameObject().AddComponent<UIText>();
        hint = Rect("Placeholder", &box->gameObject(), FullStretch())->gameObject().AddComponent<UIText>();
        label->raycastTarget = hint->raycastTarget = false;
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
        Image("Elsewhere", nullptr, Centered({0, -300}, {200, 200}));
    }
    // The engine's reset at the end disables the field, which ends its edit: by then the vectors
    // the listeners write into are gone.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }
    void PressOn(Vector2 at) {
        testing_support::QueueClick(backend(), at);
        Step(2);
    }

    const Vector2 fieldCentre{540, 1260}, elsewhere{540, 660};
    InputField* field = nullptr;
    UIText* label = nullptr;
    UIText* hint = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, PressingFocusesAndTypedTextStopsAtTheLimit) {
    field->characterLimit = 5;
    TextInput::Push("typed before focus");
    PressOn(fieldCentre);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(TextInput::isRequested());

    TextInput::Push("Hel");
    TextInput::Push("lo World");
    Step();
    EXPECT_EQ(field->text(), "Hello");
    EXPECT_EQ(changes, (std::vector<std::string>{"Hel", "Hello"}));

    TextInput::Backspace();
    TextInput::Push("p!");
    Step();
    EXPECT_EQ(field->text(), "Hellp");
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndControlCharactersAreDropped) {
    field->characterLimit = 3;
    field->Select();
    TextInput::Push("a\tb\n\x7F");
    TextInput::Push("\xC3\xA9\xC3\xA8");  // two characters of two bytes each
    TextInput::Push("\xFF");              // not UTF-8
    Step();
    EXPECT_EQ(field->text(), "ab\xC3\xA9");
    TextInput::Backspace();
    Step();
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputFieldTest, ReturnEndsTheEditOnceAndLaterTypingIsIgnored) {
    field->Select();
    TextInput::Push("Ann");
    TextInput::Submit();
    TextInput::Push("e");
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TextInput::isRequested());
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann"}));
    TextInput::Push("x");
    Step();
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(InputFieldTest, APressElsewhereOrDisablingEndsTheEdit) {
    PressOn(fieldCentre);
    TextInput::Push("Bo");
    Step();
    PressOn(elsewhere);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Bo"}));

    PressOn(fieldCentre);
    field->gameObject().SetActive(false);
    EXPECT_EQ(ends, (std::vector<std::string>{"Bo", "Bo"}));
    EXPECT_FALSE(TextInput::isRequested());
}

TEST_F(InputFieldTest, SetTextIsCutToTheLimitAndReported) {
    field->characterLimit = 4;
    field->SetText("Stored name");
    EXPECT_EQ(field->text(), "Stor");
    EXPECT_EQ(changes, (std::vector<std::string>{"Stor"}));
    field->SetTextWithoutNotify("Al");
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, AFieldThatIsNotInteractableDoesNotFocus) {
    field->interactable = false;
    PressOn(fieldCentre);
    field->Select();
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, ShowsTheTextWithABlinkingCaretAndThePlaceholderWhenEmpty) {
    Step();
    EXPECT_TRUE(hint->enabled());
    field->Select();
    TextInput::Push("<b>Zed");
    Step();
    EXPECT_EQ(label->text(), "<b>Zed|");
    EXPECT_FALSE(label->richText);  // typed tags are shown as typed
    EXPECT_FALSE(hint->enabled());
    StepSeconds(InputField::kCaretBlinkSeconds);
    EXPECT_EQ(label->text(), "<b>Zed");
    field->Deselect();
    Step();
    EXPECT_EQ(label->text(), "<b>Zed");
}

TEST_F(InputFieldTest, SelectionEventsComeWhenTheFieldIsSelectedAndLeft) {
    std::vector<std::string> events;
    field->onSelect.AddListener([&events] { events.push_back("select"); });
    field->onDeselect.AddListener([&events] { events.push_back("deselect"); });
    PressOn(fieldCentre);
    PressOn(elsewhere);
    field->Select();
    field->gameObject().SetActive(false);  // a field switched off is left too
    EXPECT_EQ(events, (std::vector<std::string>{"select", "deselect", "select", "deselect"}));
    field->onSelect.RemoveAllListeners();
    field->onDeselect.RemoveAllListeners();
}

// A label that cuts what does not fit shows where the typing goes on while focused, and the start
// of the text otherwise.
TEST_F(InputFieldTest, ALongTextShowsItsEndWhileTypedAndItsStartOtherwise) {
    label->overflow = TextOverflow::EllipsisEnd;
    label->fontSize = 40;  // 20 pixels a byte: 30 bytes fill the field
    field->Select();
    TextInput::Push("Maximilian Alexander the Magnificent");
    Step();
    const auto drawnText = [this] {
        std::vector<DrawCall> texts;
        for (const DrawCall& call : Draw())
            if (call.kind == DrawCall::Kind::Text) texts.push_back(call);
        return texts;
    };
    std::vector<DrawCall> calls = drawnText();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].text.ends_with("Magnificent|")) << calls[0].text;
    field->Deselect();
    Step();
    calls = drawnText();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].text.starts_with("Maximilian")) << calls[0].text;
    EXPECT_TRUE(calls[0].text.ends_with("\u2026")) << calls[0].text;
}

TEST_F(InputFieldTest, TheTypedTextQueueIsCaughtOffTheMainThread) {
    using platform::ui::TextInput;
    testing_support::ExpectCaughtOffMainThread({
        {"Push", [] { TextInput::Push("a"); }},
        {"Backspace", [] { TextInput::Backspace(); }},
        {"Submit", [] { TextInput::Submit(); }},
        {"Enter", [] { TextInput::Enter({TextInput::Kind::Text, "a"}); }},
        {"Take", [] { (void)TextInput::Take(); }},
        {"Clear", [] { TextInput::Clear(); }},
        {"isRequested", [] { (void)TextInput::isRequested(); }},
        {"SetRequested", [] { TextInput::SetRequested(false); }},
        {"Reset", [] { TextInput::Reset(); }},
    });
}

}  // namespace
}  // namespace ui_test
