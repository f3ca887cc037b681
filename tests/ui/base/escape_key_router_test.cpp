// The Escape key: the top popup closes through its own close button, and in a run with no popup
// open the settings are asked for.
#include "ui/base/escape_key_router.h"

#include "framework/custom_scene_manager.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/input/input.h"
#include "platform/core/scene.h"
#include "ui/screen_fixture.h"

namespace ui_screens_test {
namespace {

using game::framework::CustomSceneManager;
using game::framework::Listener;
using game::framework::MessageSystem;
using game::framework::SceneName;
using game::ui::PopupBase;
using game::framework::MessageKey;

int settingsAsked = 0;
void HearSettingsAsked() { ++settingsAsked; }

class EscapeKeyTest : public ScreenFixture {
protected:
    EscapeKeyTest() {
        for (const char* name : {"Loading", "Menu", "Gameplay"}) platform::SceneManager::Register(name, [](platform::Scene&) {});
        platform::GameObject* flowObject = platform::GameObject::Create("CustomSceneManager");
        flow = flowObject->AddComponent<CustomSceneManager>();
        flowObject->AddComponent<game::ui::EscapeKeyRouter>()->sceneFlow = flow->RefAs<CustomSceneManager>();
        settingsAsked = 0;
        MessageSystem::StartListening(MessageKey::Popup::ShowSettingPopup, Listener::Of(&HearSettingsAsked));
        Settle();
    }
    void GoTo(SceneName scene) {
        MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, scene);
        Settle();
    }
    void Settle() { StepSeconds(1.2f); }
    void PressEscape() {
        backend().QueueKeyPress(platform::Key::Escape);
        Step();
    }
    // A popup whose close button hides it, as the concrete popups' do.
    TestPopup* MakeClosingPopup(const std::string& name) {
        TestPopup* popup = MakePopup(name, false);
        popup->close()->onClick.AddListener([popup] { popup->Hide(); });
        return popup;
    }

    CustomSceneManager* flow = nullptr;
};

TEST_F(EscapeKeyTest, EachPressClosesThePopupOnTopThroughItsCloseButton) {
    GoTo(SceneName::Menu);
    TestPopup* share = MakeClosingPopup("Share");
    TestPopup* ranking = MakeClosingPopup("Ranking");
    TestPopup* notice = MakeClosingPopup("Notice");
    Step();
    share->Show();
    ranking->Show();
    notice->Show();
    share->Show();  // opened again: on top now
    EXPECT_EQ(PopupBase::TopShown(), share);

    PressEscape();
    EXPECT_FALSE(share->IsShown());
    EXPECT_TRUE(ranking->IsShown());
    EXPECT_EQ(PopupBase::TopShown(), notice);
    PressEscape();
    PressEscape();
    EXPECT_FALSE(notice->IsShown());
    EXPECT_FALSE(ranking->IsShown());
    EXPECT_EQ(PopupBase::TopShown(), nullptr);

    PressEscape();
    EXPECT_EQ(settingsAsked, 0) << "home has no settings to open by the key";

    // A popup gone with its scene is no longer on top.
    ranking->Show();
    platform::GameObject::Destroy(&ranking->gameObject());
    Step();
    EXPECT_EQ(PopupBase::TopShown(), nullptr);
}

TEST_F(EscapeKeyTest, InARunWithNoPopupItAsksForTheSettingsAndOtherwiseWaitsItsTurn) {
    GoTo(SceneName::Gameplay);
    PressEscape();
    EXPECT_EQ(settingsAsked, 1);

    // A no-thanks button waiting out its delay cannot be pressed, by the key either; nor does the
    // key reach past the popup to the settings.
    TestPopup* levelUp = MakeClosingPopup("LevelUp");
    Step();
    levelUp->Show();
    levelUp->DelayToShowNoThanksButton();
    PressEscape();
    EXPECT_TRUE(levelUp->IsShown());
    EXPECT_EQ(settingsAsked, 1);
    StepSeconds(PopupBase::kNoThanksDelaySeconds);
    PressEscape();
    EXPECT_FALSE(levelUp->IsShown());

    platform::Input::AddPointerCapture();  // an advertisement plays over the game
    PressEscape();
    platform::Input::RemovePointerCapture();
    EXPECT_EQ(settingsAsked, 1);

    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, SceneName::Gameplay);
    PressEscape();  // during the change
    EXPECT_EQ(settingsAsked, 1);
    Settle();
    PressEscape();
    EXPECT_EQ(settingsAsked, 2);
}

}  // namespace
}  // namespace ui_screens_test
