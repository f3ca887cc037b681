// The home screen: the saved balance, the state and the music when it opens, the logo's entrance
// then its idle loop, what each button asks for, and the canvas on the main camera with a warning
// since the home scene has no camera controller.
#include "ui/screens/menu_ui.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "audio/music_manager.h"
#include "first_screens_fixture.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "platform/audio/audio.h"
#include "platform/render/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_text.h"
#include "save/player_save_load_data.h"
#include "support/log_capture.h"

namespace ui_screens_test {
namespace {

using game::framework::GameManager;
using game::framework::GameState;
using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::framework::SceneName;
using game::ui::MenuUI;
using platform::ui::Button;

// Adds the two popup messages to the scene requests the base already records, so each button's
// effect can be read from a counter or a list.
class MenuUITest : public FirstScreensFixture {
protected:
    MenuUITest() {
        MessageSystem::StartListening(MessageKey::Popup::ShowSettingPopup,
                                      Listener::Of(this, &MenuUITest::NoteSettings));
        MessageSystem::StartListening(MessageKey::Popup::ShowRankingPopup,
                                      Listener::Of(this, &MenuUITest::NoteRanking));
    }
    // Each listener is removed with the same object and method it was added with. This body runs
    // before the members are destroyed, so no message can reach a list that is already gone.
    ~MenuUITest() override {
        MessageSystem::StopListening(MessageKey::Popup::ShowSettingPopup,
                                     Listener::Of(this, &MenuUITest::NoteSettings));
        MessageSystem::StopListening(MessageKey::Popup::ShowRankingPopup,
                                     Listener::Of(this, &MenuUITest::NoteRanking));
    }

    // Builds the whole screen and wires it inside one scope. The canvas gets no camera here, which
    // leaves the binding to the screen; a test that needs a camera set beforehand has to build its
    // own canvas.
    MenuUI* Open() {
        platform::BuildScope build;
        platform::ui::Canvas* canvas = MakeCanvas();
        platform::GameObject& root = canvas->gameObject();
        logo = Rect("Logo", root)->gameObject().AddComponent<platform::ui::SkeletonGraphic>();
        // Built in memory with two named animations and a draw callback that paints nothing: the
        // tests look only at which animation is current and whether it loops.
        logo->skeletonData = std::make_shared<platform::SkeletonData>(
            std::set<std::string>{"default"}, std::map<std::string, float>{{"logo_1", 0.8f}, {"idle", 2.0f}},
            [](platform::Painter&, const platform::SkeletonPose&, platform::Rect) {});
        coins = Rect("Coins", root)->gameObject().AddComponent<platform::ui::UIText>();
        version = Rect("Version", root)->gameObject().AddComponent<platform::ui::UIText>();
        screen = root.AddComponent<MenuUI>();
        screen->SetCanvas(*canvas);
        screen->logo = logo->RefAs<platform::ui::SkeletonGraphic>();
        screen->coinText = coins->RefAs<platform::ui::UIText>();
        screen->txtVersion = version->RefAs<platform::ui::UIText>();
        // The buttons get no image, since the tests invoke onClick directly and never click
        // through the pointer.
        for (const char* name : {"Play", "Settings", "Rank"})
            buttons[name] = Rect(name, root)->gameObject().AddComponent<Button>();
        screen->startButton = buttons["Play"]->RefAs<Button>();
        screen->settingButton = buttons["Settings"]->RefAs<Button>();
        screen->rankButton = buttons["Rank"]->RefAs<Button>();
        canvasOf = canvas;
        return screen;
    }

    void NoteSettings() { ++settingsAsked; }
    void NoteRanking(bool updateRank) { rankingsAsked.push_back(updateRank); }

    MenuUI* screen = nullptr;
    platform::ui::Canvas* canvasOf = nullptr;
    platform::ui::SkeletonGraphic* logo = nullptr;
    platform::ui::UIText* coins = nullptr;
    platform::ui::UIText* version = nullptr;
    std::map<std::string, Button*> buttons;
    int settingsAsked = 0;
    std::vector<bool> rankingsAsked;
};

TEST_F(MenuUITest, OpeningShowsTheSavedBalanceSetsHomeAndTurnsTheMusicUp) {
    // Saved before the screen opens, because the text is expected to show the stored balance. Five
    // digits also bring out the thousands separator.
    game::save::PlayerSaveLoadData().UpdateCoin(12345);
    game::audio::MusicManager* music = nullptr;
    {
        platform::BuildScope build;
        music = platform::GameObject::Create("Music")->AddComponent<game::audio::MusicManager>();
    }
    // Gives the music manager a step before the menu exists, so that it is already there when the
    // screen opens.
    Step();
    // A known volume set beforehand, so the later check rests on the menu changing it and not on
    // the manager's starting value.
    music->SetVolume(0.3f);
    // Capturing starts only now, so warnings from the set-up above are not counted and the single
    // one expected below belongs to the opening.
    testing_support::LogCapture log;
    Open();
    Step(2);
    EXPECT_EQ(coins->text(), "12,345");
    EXPECT_EQ(GameManager::Instance()->state, GameState::Home);
    EXPECT_FLOAT_EQ(music->audioBG->volume(), MenuUI::kMusicVolume);
    EXPECT_EQ(version->text(), MenuUI::VersionText());
    // Compared with LE_VERSION and not with a fixed text, so a new version number does not break
    // the test.
    EXPECT_EQ(MenuUI::VersionText(), std::string("Version ") + LE_VERSION);
    // Without a camera controller and a camera given, the canvas takes the main camera, and says so.
    EXPECT_EQ(canvasOf->worldCamera(), camera);
    EXPECT_EQ(log.AtLeast(spdlog::level::warn).size(), 1u);
}

TEST_F(MenuUITest, ACanvasGivenItsCameraByTheSceneKeepsItWithoutAWord) {
    platform::Camera* own = nullptr;
    {
        platform::BuildScope build;
        // A second camera beside the base's Main Camera, so the final check can tell a kept camera
        // from one the screen looked up.
        own = platform::GameObject::Create("Menu Camera")->AddComponent<platform::Camera>();
    }
    testing_support::LogCapture log;
    {
        platform::BuildScope build;
        platform::ui::Canvas* canvas = MakeCanvas();
        canvas->SetWorldCamera(own);
        // Only the canvas is set. Logo, texts and buttons stay unassigned, so the step below also
        // relies on the screen coping without them.
        canvas->gameObject().AddComponent<MenuUI>()->SetCanvas(*canvas);
        canvasOf = canvas;
    }
    Step();
    EXPECT_EQ(canvasOf->worldCamera(), own);
    EXPECT_TRUE(log.AtLeast(spdlog::level::warn).empty());
}

TEST_F(MenuUITest, TheLogoPlaysItsEntranceOnceAndThenItsIdleLoop) {
    Open();
    Step();
    EXPECT_EQ(logo->CurrentAnimation(0), MenuUI::kLogoEntrance);
    EXPECT_FALSE(logo->GetCurrent(0)->loop);
    // The two steps lie on either side of the change: 0.1 s before the entrance ends it must still
    // play, and 0.05 s after it the idle must have taken over. A much longer frame step would blur
    // the two.
    StepSeconds(MenuUI::kLogoEntranceSeconds - 0.1f);
    EXPECT_EQ(logo->CurrentAnimation(0), MenuUI::kLogoEntrance);
    StepSeconds(0.15f);
    EXPECT_EQ(logo->CurrentAnimation(0), MenuUI::kLogoIdle);
    EXPECT_TRUE(logo->GetCurrent(0)->loop);
}

TEST_F(MenuUITest, EachButtonAsksForItsScreenOncePerClickEvenAfterInitAgain) {
    Open();
    Step();
    screen->Init();  // wiring again must not double the actions
    // Each listener notes every message it gets, so an action wired twice would leave two entries
    // for one click. Comparing the whole list checks the number of requests and their content
    // together.
    buttons["Play"]->onClick.Invoke();
    EXPECT_EQ(scenesAsked, std::vector<SceneName>{SceneName::Gameplay});
    buttons["Settings"]->onClick.Invoke();
    EXPECT_EQ(settingsAsked, 1);
    buttons["Rank"]->onClick.Invoke();
    // The list must hold exactly one false: one request, carrying the flag for no rank update.
    EXPECT_EQ(rankingsAsked, std::vector<bool>{false}) << "the board from home shows no rank update";
}

}  // namespace
}  // namespace ui_screens_test
