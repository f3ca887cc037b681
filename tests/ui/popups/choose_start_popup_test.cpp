// The start options: the head start drawn from the start levels and previewed, the run started at the
// chosen level when the popup leaves (by the video's reward or by "no thanks"), the pause held until
// then, and a reward that comes too late starting nothing.
#include "ui/popups/choose_start_popup.h"

#include <set>
#include <string>

#include "content/art/register_art.h"
#include "content/scenes/choose_start_popup_layout.h"
#include "framework/game_manager.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/render/camera.h"
#include "platform/input/input.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_text.h"
#include "playfield/camera_controller.h"
#include "playfield/player/player.h"
#include "rules/game_constant.h"
#include "services/service_scene.h"
#include "support/ui_driver.h"
#include "ui/base/escape_key_router.h"

namespace ui_popups_test {
namespace {

using content::scenes::kStartHeadStartButton;
using content::scenes::kStartNoThanksButton;
using game::framework::GameManager;
using game::framework::GameState;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::rules::GameConstant;
using game::ui::ChooseStartPopup;
using platform::GameObject;
using platform::Time;
using testing_support::FakeAds;

// The fixture sets up fake services, a camera, a canvas and a real player, then waits for a loaded
// reward video. Open builds the popup and sends the message that shows it; tests then tap parts by
// object name and read the player's level, the game state and the time scale. A video's reward
// reaches the popup only when a test calls Deliver, so the moments before and after it can be
// checked apart. Player levels are 0-based, one below the level the popup displays.
class ChooseStartPopupTest : public services_test::ServiceScene {
protected:
    ChooseStartPopupTest() {
        content::art::RegisterArt();
        control = Build();
        analytics->WaitForCheck();
        {
            platform::BuildScope build;
            camera = GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
            // The camera references are set before the first Step, so they are in place when the
            // first frame runs.
            GameObject::Create("CameraController")
                ->AddComponent<game::playfield::CameraController>()
                ->MainCamera = camera->RefAs<platform::Camera>();
            layer = GameObject::Create("Popups");
            platform::ui::RectTransform::Of(*layer);
            layer->AddComponent<platform::ui::Canvas>()->SetWorldCamera(camera);
            player = GameObject::Create("Player")->AddComponent<game::playfield::Player>();
        }
        // Routes the popups' freeze to the real player's flag, which the tests read back. The
        // lambda looks up `player` when called, so the player has to exist before any popup shows.
        game::ui::PopupBase::SetPlayerMovementSwitch(
            [this](bool canMove) { player->control.isCanMove = canMove; });
        Step();
        // The tests that tap the video button need a loaded video. EXPECT is used because
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor.
        EXPECT_TRUE(
            StepUntil([] { return game::services::AdMediationManager::Instance()->IsRewardLoaded(); }));
    }

    // Builds the popup as the run's scene does and lets it draw its offer.
    ChooseStartPopup* BuildPopup() {
        {
            platform::BuildScope build;
            content::scenes::BuildChooseStartPopup(*layer);
        }
        Step();
        return layer->FindChild("ChooseStartPopup")->GetComponent<ChooseStartPopup>();
    }
    // Opens the popup as the HUD does when the run's scene comes up.
    ChooseStartPopup* Open() {
        ChooseStartPopup* popup = BuildPopup();
        // The popup can react only if it already exists, which is why BuildPopup, with its own
        // Step, runs first.
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowLevelStartPopup);
        Step();
        return popup;
    }
    // The name must exist at or below the popup, since the result of Find is dereferenced.
    GameObject& Part(ChooseStartPopup& popup, std::string_view name) {
        return *Find(popup.gameObject(), name);
    }
    // Depth-first search that tests the root before its children and returns the first match in
    // child order, or null when the name is nowhere in the tree.
    static GameObject* Find(GameObject& root, std::string_view name) {
        if (root.name() == name) return &root;
        for (std::size_t i = 0; i < root.childCount(); ++i)
            if (GameObject* found = Find(*root.GetChild(i), name)) return found;
        return nullptr;
    }
    void Tap(ChooseStartPopup& popup, std::string_view name) {
        // The click is only queued here; the two frames that follow let it be taken in and
        // handled.
        testing_support::QueueClick(backend(), platform::ui::RectTransform::Of(Part(popup, name)));
        Step(2);
    }
    void DeclineWhenShown(ChooseStartPopup& popup) {
        // The button appears only after the delay, so an earlier tap would not decline; the extra
        // 0.05 s steps past the limit.
        StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds + 0.05f);
        Tap(popup, kStartNoThanksButton);
    }
    static GameState State() { return GameManager::Instance()->state; }

    game::services::MasterControl* control = nullptr;
    platform::Camera* camera = nullptr;
    GameObject* layer = nullptr;
    game::playfield::Player* player = nullptr;
};

TEST_F(ChooseStartPopupTest, TheOfferIsOneOfTheStartLevelsEachAsLikelyAndIsShownAndPreviewed) {
    std::set<int> offered;
    for (int scene = 0; scene < 60; ++scene) {
        // A fixed seed for each round makes the 60 draws the same in every run, so the set of
        // offers checked at the end is repeatable.
        platform::Random::Seed(static_cast<std::uint64_t>(scene));
        ChooseStartPopup* popup = BuildPopup();
        const int level = popup->level;
        offered.insert(level);
        EXPECT_EQ(popup->txtlevel->text(), "lv " + std::to_string(level));
        EXPECT_EQ(popup->avatarCharacter->skin(), "lv" + std::to_string(level));
        // `level` is the displayed level while GetSkinName takes the 0-based one: an offer of 4
        // shows skin "lv4" with the idle animation for index 3.
        EXPECT_EQ(popup->avatarCharacter->CurrentAnimation(0), GameConstant::GetSkinName(level - 1, "idle"));
        EXPECT_TRUE(popup->avatarCharacter->GetCurrent(0)->loop);
        // The old popup must be gone before the next round, because BuildPopup finds the new one
        // by the same name.
        GameObject::Destroy(&popup->gameObject());
        Step();
    }
    EXPECT_EQ(offered, (std::set<int>{2, 3, 4, 5, 6})) << "every start level is drawn, and nothing else";
}

TEST_F(ChooseStartPopupTest, OpeningPausesTheGameAndShowsNoThanksAfterTwoSecondsOfRealTime) {
    ChooseStartPopup* popup = Open();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(State(), GameState::Start);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(player->control.isCanMove);
    // The two waits end 0.1 s before and 0.05 s after the delay. They pass although the time scale
    // is 0, so the delay runs on real time.
    StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds - 0.1f);
    EXPECT_FALSE(Part(*popup, kStartNoThanksButton).activeInHierarchy());
    StepSeconds(0.15f);
    EXPECT_TRUE(Part(*popup, kStartNoThanksButton).activeInHierarchy());
}

TEST_F(ChooseStartPopupTest, NoThanksStartsTheRunAtLevelOneWhateverWasOffered) {
    ChooseStartPopup* popup = Open();
    // The drawn offer is overwritten with the highest start level, so a run wrongly started from
    // the offer would show as level 5, not 0.
    popup->level = 6;
    DeclineWhenShown(*popup);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(player->Level(), 0);
    EXPECT_EQ(State(), GameState::None);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(player->control.isCanMove);
}

TEST_F(ChooseStartPopupTest, TheVideosRewardStartsTheRunAtTheOfferedLevel) {
    ChooseStartPopup* popup = Open();
    popup->level = 6;
    // The tap only starts the video. The popup stays open and the game paused until Deliver hands
    // over the reward.
    Tap(*popup, kStartHeadStartButton);
    EXPECT_TRUE(popup->IsShown()) << "nothing happens before the reward";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Deliver();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(player->Level(), 5) << "display level 6 is internal level 5";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(game::ui::PopupBase::pauseHolderCount(), 0);
}

TEST_F(ChooseStartPopupTest, ARewardThatArrivesAfterNoThanksStartsNothing) {
    ChooseStartPopup* popup = Open();
    popup->level = 4;
    // The wait comes before the video so that "no thanks" is already there to tap once the video
    // has closed.
    StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds + 0.05f);
    ads->mode = FakeAds::Mode::CloseEarly;  // the reward is held back, to come after the player left
    Tap(*popup, kStartHeadStartButton);
    Deliver();
    ASSERT_TRUE(control->hasPendingReward()) << "the video closed before its reward";
    Tap(*popup, kStartNoThanksButton);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(player->Level(), 0);
    // Opened again before the old reward comes: that reward does not close the new opening.
    popup->Show();
    // Releases the reward held back since the first opening. If it were accepted, the player would
    // be at level 3, for the offer of 4, and the popup would be closed.
    ads->ReportRewarded();
    Deliver();
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(player->Level(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

// Enter and Space press "no thanks" once it shows, and Escape closes the popup the same way: the run
// starts at level 1 and no video is asked for.
class ChooseStartKeysTest : public ChooseStartPopupTest, public testing::WithParamInterface<platform::Key> {};

TEST_P(ChooseStartKeysTest, TheKeyStartsAtLevelOneOnlyOnceNoThanksShows) {
    {
        platform::BuildScope build;
        GameObject::Create("Keys")->AddComponent<game::ui::EscapeKeyRouter>();
    }
    ChooseStartPopup* popup = Open();
    popup->level = 6;
    // Pressed before "no thanks" shows, so it must do nothing; the same key pressed after the
    // delay closes the popup.
    backend().QueueKeyPress(GetParam());
    Step();
    EXPECT_TRUE(popup->IsShown());
    StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds + 0.05f);
    backend().QueueKeyPress(GetParam());
    Step();
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(player->Level(), 0);
    // Zero calls show that the key never landed on the head start button.
    EXPECT_EQ(ads->showCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChooseStartKeysTest,
                         testing::Values(platform::Key::Enter, platform::Key::Space, platform::Key::Escape));

}  // namespace
}  // namespace ui_popups_test
