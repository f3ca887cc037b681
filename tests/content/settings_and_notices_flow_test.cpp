// The settings popup and the notice strip in the game's own scenes: the home screen's settings
// button opens a popup that leaves time alone, the run's pause button one that pauses, and the
// strip, kept in the first scene, still answers after the scene changes.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "content/autoplay/popup_player.h"
#include "content/boot.h"
#include "content/scenes/choose_start_popup_layout.h"
#include "content/scenes/gameplay_hud_layout.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/popup_kit.h"
#include "content/scenes/setting_popup_layout.h"
#include "framework/custom_scene_manager.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "playfield/camera_controller.h"
#include "playfield/player/player.h"
#include "support/engine_fixture.h"
#include "support/ui_driver.h"
#include "ui/base/popup_base.h"
#include "ui/popups/bottom_notify_popup.h"
#include "ui/popups/setting_popup.h"

namespace {

using game::framework::SceneName;

class SettingsAndNoticesFlowTest : public testing_support::EngineFixture {
protected:
    // With `bot`, the demo's bot plays through the scripted pointer.
    void BootGame(bool bot = false) {
        content::BootOptions options;
        options.headless = true;
        options.autoplay = bot;
        options.runs = 1;
        options.adsMode = platform::services::AdMode::Instant;  // nobody watches the bot's videos
        options.queuePointer = [this](const platform::PointerState& state) { backend().QueuePointer(state); };
        content::Boot(options);
    }

    // Frames until `scene` is loaded and the one before it gone.
    void StepInto(SceneName scene) {
        const std::string name(ToString(scene));
        const auto up = [&] {
            return Scene() == scene && platform::SceneManager::GetSceneByName(name) &&
                   platform::SceneManager::LoadedScenes().size() == 2;  // with the first scene
        };
        for (int frame = 0; frame < 1200 && !up(); ++frame) Step();
        ASSERT_TRUE(up()) << name;
        Step(5);
    }
    static SceneName Scene() {
        auto* manager = platform::FindObjectOfType<game::framework::CustomSceneManager>();
        return manager ? manager->CurrentScene() : SceneName::None;
    }
    void Press(std::string_view name) {
        for (auto* button : platform::FindObjectsOfType<platform::ui::Button>())
            if (button->gameObject().name() == name) {
                button->onClick.Invoke();
                Step();
                return;
            }
        FAIL() << "no button " << name;
    }
    static game::ui::SettingPopup* Popup() { return platform::FindObjectOfType<game::ui::SettingPopup>(); }
    static game::ui::BottomNotifyPopup* Notice() {
        return platform::FindObjectOfType<game::ui::BottomNotifyPopup>();
    }
    // The text on the strip now; empty while it is closed.
    static std::string NoticeShown() {
        game::ui::BottomNotifyPopup* notice = Notice();
        return notice && notice->parent->activeInHierarchy() ? notice->description->text() : "";
    }
    static void Raise(const char* text) {
        game::framework::MessageSystem::TriggerEvent(
            game::framework::MessageKey::Popup::ShowBottomNotifyPopup, text);
    }
};

TEST_F(SettingsAndNoticesFlowTest, HomeAndTheRunEachOpenTheirSettingsAndTheStripOutlivesTheScenes) {
    BootGame();
    StepInto(SceneName::Menu);
    Raise("Not enough coin");
    Step();
    EXPECT_EQ(NoticeShown(), "Not enough coin");

    Press(content::scenes::kMenuSettingsButton);
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Popup()->IsShown());
    EXPECT_FALSE(Popup()->isPauseGame);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
    Press(content::scenes::kSettingCloseButtonName);
    EXPECT_FALSE(Popup()->IsShown());

    Press(content::scenes::kMenuPlayButton);
    StepInto(SceneName::Gameplay);
    StepSeconds(1.25f);
    EXPECT_EQ(NoticeShown(), "") << "the notice from home played out over the change";
    // The run starts once the start options are answered; until then they hold the pause.
    StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds);
    Press(content::scenes::kStartNoThanksButton);
    Press(content::scenes::kHudPauseButton);
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Popup()->isPauseGame);
    EXPECT_TRUE(Popup()->IsShown());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0);
    Raise("Check your internet and try again");
    Step();
    EXPECT_EQ(NoticeShown(), "Check your internet and try again");
    Press(content::scenes::kSettingCloseButtonName);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
}

// The bot leaves a popup it never asked for within a second, on the home screen and in a run, and
// goes on with what it was doing.
class BotLeavesUnaskedPopupsTest : public SettingsAndNoticesFlowTest {
protected:
    static constexpr float kWithin = 1.0f;

    // Frames until `shown` is false, at most kWithin seconds of real time; whether it went.
    bool GoneWithinASecond(const std::function<bool()>& shown) {
        const float from = platform::Time::unscaledTime();
        while (shown() && platform::Time::unscaledTime() - from <= kWithin) Step();
        return !shown();
    }
    // Frames until the bot has answered the run's start options and the run plays.
    void StepIntoPlay() {
        StepInto(SceneName::Gameplay);
        for (int frame = 0; frame < 600 && platform::Time::timeScale() == 0; ++frame) Step();
        ASSERT_FLOAT_EQ(platform::Time::timeScale(), 1);
    }
};

TEST_F(BotLeavesUnaskedPopupsTest, TheSettingsAtHomeAndInARun) {
    BootGame(true);
    StepInto(SceneName::Menu);
    Press(content::scenes::kMenuSettingsButton);
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_TRUE(GoneWithinASecond([] { return Popup()->IsShown(); }));

    StepIntoPlay();  // the bot went on into a run
    Press(content::scenes::kHudPauseButton);
    ASSERT_FLOAT_EQ(platform::Time::timeScale(), 0);
    EXPECT_TRUE(GoneWithinASecond([] { return Popup()->IsShown(); }));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
    const float played = platform::Time::time();
    Step(10);
    EXPECT_GT(platform::Time::time(), played);
}

TEST_F(BotLeavesUnaskedPopupsTest, APopupOfAKindItDoesNotKnow) {
    BootGame(true);
    StepIntoPlay();
    game::ui::PopupBase* tip = nullptr;
    {
        platform::BuildScope build;
        platform::GameObject& root =
            content::scenes::MakePopupRoot("TipPopup", *Popup()->gameObject().parent());
        tip = root.AddComponent<game::ui::PopupBase>();
        const content::scenes::PopupFrame frame = content::scenes::MakePopupFrame(root, {0, 0}, "TIP");
        platform::ui::Button* ok = content::scenes::MakeNoThanksButton("TipOk", frame.panel, {0, -300});
        ok->onClick.AddListener([tip] { tip->Hide(); });
        tip->SetParts(*frame.content, &root, ok);
    }
    Step();
    tip->Show();
    EXPECT_TRUE(GoneWithinASecond([tip] { return tip->IsShown(); }));
}

// With the creature under the pause button, the finger goes down on the play field beside it: a
// press on the button would open the settings again when the finger lifts there.
TEST_F(BotLeavesUnaskedPopupsTest, ItsFingerGoesDownBesideTheHudNeverOnIt) {
    BootGame(true);
    StepIntoPlay();
    platform::ui::Button* pauseButton = nullptr;
    for (auto* button : platform::FindObjectsOfType<platform::ui::Button>())
        if (button->gameObject().name() == content::scenes::kHudPauseButton) pauseButton = button;
    ASSERT_TRUE(pauseButton);
    const platform::Vector2 onPause =
        testing_support::ScreenCentre(platform::ui::RectTransform::Of(pauseButton->gameObject()));
    auto* player = game::playfield::Player::instance.Get();
    const platform::Camera* camera = game::playfield::CameraController::instance->Camera();
    ASSERT_TRUE(player && camera);
    const platform::Vector3 underPause = camera->ScreenToWorldPoint({onPause.x, onPause.y, 0});

    // The bot lifts its finger while the settings show, and puts it down again once they are gone.
    Press(content::scenes::kHudPauseButton);
    int downs = 0;
    for (int frame = 0; frame < 120; ++frame) {
        player->transform().SetPosition({underPause.x, underPause.y, 0});
        Step();
        // A press while the settings show is the bot's press on their close button.
        if (!platform::Input::GetPointerDown() || Popup()->IsShown()) continue;
        ++downs;
        EXPECT_FALSE(platform::ui::EventSystem::RaycastAll(platform::Input::pointerPosition()))
            << "frame " << frame;
    }
    EXPECT_GT(downs, 0);
    EXPECT_FALSE(Popup()->IsShown());
}

}  // namespace
