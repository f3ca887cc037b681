// The keys of the interface: Enter and Space press the focused button or the default button on
// top, Tab moves the focus among the buttons on top, and nothing under a backdrop, a curtain or a
// service's overlay is pressed by a key.
#include <map>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class KeyboardTest : public UiFixture {
protected:
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 at, bool isDefault = false) {
        UIImage* image = Image(name, parent, Centered(at, {200, 100}));
        auto* button = image->gameObject().AddComponent<Button>();
        button->isDefault = isDefault;
        button->onClick.AddListener([this, name] { pressed.push_back(name); });
        return button;
    }
    // A popup: a full-screen backdrop that takes the pointer, with its content above it.
    GameObject* MakePopup(const std::string& name) {
        UIImage* backdrop = Image(name, nullptr, FullStretch());
        backdrop->color = Color::Black().WithAlpha(0.5f);
        return &backdrop->gameObject();
    }
    void Press(Key key) {
        backend().QueueKeyPress(key);
        Step();
    }

    std::vector<std::string> pressed;
};

TEST_F(KeyboardTest, EnterAndSpacePressTheDefaultButtonOnTop) {
    MakeButton("Shop", nullptr, {0, -300});
    Button* play = MakeButton("Play", nullptr, {0, 0}, true);
    Step();
    Press(Key::Enter);
    Press(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Play", "Play"}));

    // A popup over the screen: its default button, not the one under its backdrop.
    GameObject* popup = MakePopup("Popup");
    MakeButton("NoThanks", popup, {0, -400});
    Button* claim = MakeButton("Claim", popup, {0, 200}, true);
    Step();
    pressed.clear();
    Press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Claim"}));

    // Its default not pressable (waiting, say): nothing, the screen's default being covered.
    claim->interactable = false;
    Step();
    pressed.clear();
    Press(Key::Enter);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(EventSystem::DefaultButtonOnTop(), nullptr);

    popup->SetActive(false);
    Step();
    Press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(EventSystem::DefaultButtonOnTop(), play);
}

TEST_F(KeyboardTest, TabMovesTheFocusInReadingOrderAndEnterPressesTheFocusedButton) {
    Button* left = MakeButton("Left", nullptr, {-300, 0});
    MakeButton("Right", nullptr, {300, 0});
    Button* top = MakeButton("Top", nullptr, {0, 500});
    MakeButton("Play", nullptr, {0, -500}, true);
    GameObject* covered = MakePopup("Backdrop");
    covered->SetActive(false);
    Step();

    std::vector<std::string> focusOrder;
    for (int i = 0; i < 5; ++i) {
        Press(Key::Tab);
        focusOrder.push_back(EventSystem::current()->focusedButton()->gameObject().name());
    }
    EXPECT_EQ(focusOrder, (std::vector<std::string>{"Top", "Left", "Right", "Play", "Top"}));
    EXPECT_TRUE(top->focused());
    EXPECT_EQ(top->targetGraphic()->tint(), top->colors.highlighted);

    Press(Key::Tab);
    Press(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Left"}));

    // A press of the pointer takes the focus away: Enter is the default's again.
    testing_support::QueueClick(backend(), {100, 1800});
    Step(2);
    EXPECT_FALSE(left->focused());
    Press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Left", "Play"}));

    // A focused button that a popup comes to cover loses the focus to the keys.
    Press(Key::Tab);
    ASSERT_TRUE(top->focused());
    covered->SetActive(true);
    Step();
    Press(Key::Enter);
    Press(Key::Tab);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Left", "Play"}));
    EXPECT_EQ(EventSystem::current()->focusedButton(), nullptr) << "nothing on top to focus";
}

TEST_F(KeyboardTest, OnlyTheFocusedButtonShowsItsFocusMark) {
    auto withMark = [&](Button* button) {
        UIImage* mark = Image("FocusMark", &button->gameObject(), FullStretch());
        mark->raycastTarget = false;
        button->focusMark = mark->RefAs<Graphic>();
        return mark;
    };
    Button* left = MakeButton("Left", nullptr, {-300, 0});
    Button* right = MakeButton("Right", nullptr, {300, 0});
    UIImage* leftMark = withMark(left);
    UIImage* rightMark = withMark(right);
    auto drawn = [&] { return Draw().size(); };
    Step();
    EXPECT_FALSE(leftMark->enabled());
    EXPECT_FALSE(rightMark->enabled());
    const std::size_t unfocused = drawn();

    Press(Key::Tab);
    ASSERT_TRUE(left->focused());
    EXPECT_TRUE(leftMark->enabled());
    EXPECT_FALSE(rightMark->enabled());
    EXPECT_EQ(drawn(), unfocused + 1) << "the mark is drawn over the focused button";
    Press(Key::Tab);
    EXPECT_FALSE(leftMark->enabled());
    EXPECT_TRUE(rightMark->enabled());

    // A focused button that cannot be pressed shows no mark; nor does one the pointer took the focus from.
    right->interactable = false;
    Step();
    EXPECT_FALSE(rightMark->enabled());
    right->interactable = true;
    testing_support::QueueClick(backend(), {100, 1800});
    Step(2);
    EXPECT_FALSE(rightMark->enabled());
    EXPECT_EQ(drawn(), unfocused);
}

TEST_F(KeyboardTest, KeysPressNothingWhileAServiceOverlayHoldsThePointer) {
    MakeButton("Play", nullptr, {0, 0}, true);
    Step();
    Input::AddPointerCapture();
    Press(Key::Enter);
    Press(Key::Tab);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(EventSystem::current()->focusedButton(), nullptr);
    Input::RemovePointerCapture();
    Press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Play"}));
}

}  // namespace
}  // namespace ui_test
