// The flow from launch: the music starts where the loading screen ends, a window's screens find
// their art made ahead before they open while a headless run makes nothing ahead and no sound, the
// leaderboard opens over home and over the run's end, and a headless run comes out the same every
// time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audio/music_manager.h"
#include "audio/music_type.h"
#include "content/art/art_paths.h"
#include "content/art/register_art.h"
#include "content/boot.h"
#include "content/preparation/preparer.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/ranking_popup_layout.h"
#include "framework/custom_scene_manager.h"
#include "framework/load_resource_controller.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "leaderboard/ranking_save_load_data.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "playfield/player/player.h"
#include "support/engine_fixture.h"
#include "support/scene_flow.h"
#include "support/temp_folder.h"
#include "support/ui_driver.h"
#include "ui/leaderboard/ranking_popup.h"

namespace {

using game::framework::SceneName;
namespace fs = std::filesystem;

class StartupTest : public testing_support::EngineFixture {
protected:
    // A window's run when not `headless` (the backend stays headless: only what is made differs).
    static void BootGame(bool headless = true) {
        content::BootOptions options;
        options.headless = headless;
        content::Boot(options);
    }

    static SceneName Scene() { return testing_support::CurrentScene(); }
    // Frames until `scene` is the content scene and has been up for a few frames.
    void StepInto(SceneName scene) {
        // Bounded, so a scene that never comes fails the assertion below instead of hanging. That
        // assertion leaves only this helper; the calling test carries on.
        for (int frame = 0; frame < 600 && Scene() != scene; ++frame) Step();
        ASSERT_EQ(Scene(), scene);
        Step(5);
    }
    static void Press(std::string_view name) { testing_support::InvokeButton(name); }
};

TEST_F(StartupTest, TheMusicStartsWhereTheLoadingScreenEnds) {
    BootGame();
    Step();
    ASSERT_TRUE(game::audio::MusicManager::instance);
    platform::AudioSource* music = game::audio::MusicManager::instance->audioBG;
    while (Scene() != SceneName::Menu) {
        EXPECT_FALSE(music->isPlaying());
        Step();
    }
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->clip(),
              game::framework::LoadResourceController::GetMusic(game::audio::MusicType::M_BACKGROUND));
}

TEST_F(StartupTest, InAWindowEveryScreenFindsItsArtDrawnBeforeItOpens) {
    BootGame(/*headless=*/false);
    Step(2);  // what waits for the first frame is released once it has been shown
    content::preparation::Preparer::instance->queue().WaitUntilIdle();
    std::map<std::string, bool> drawnAhead;
    for (const std::string& path : content::art::ArtPaths::AllSpritePaths())
        drawnAhead[path] = content::art::IsArtDrawn(path);

    StepInto(SceneName::Menu);
    Press(content::scenes::kMenuPlayButton);
    StepInto(SceneName::Gameplay);
    for (const auto& [path, ahead] : drawnAhead)
        EXPECT_EQ(content::art::IsArtDrawn(path), ahead) << path << " drawn late";
}

TEST_F(StartupTest, AHeadlessRunMakesNothingAheadAndNoSound) {
    BootGame();
    StepInto(SceneName::Menu);
    StepSeconds(1);
    const platform::AudioSource* music = game::audio::MusicManager::instance->audioBG;
    // It plays, as a heard track would, a short silence in the track's place.
    EXPECT_TRUE(music->isPlaying());
    ASSERT_TRUE(music->clip());
    EXPECT_LT(music->clip()->length(), 1.0f);
    const auto& samples = music->clip()->samples();
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](std::int16_t sample) { return sample == 0; }));
    EXPECT_FALSE(content::art::IsArtMade(content::art::ArtPaths::playFieldBackground))
        << "made ahead of the run";
    Press(content::scenes::kMenuPlayButton);
    StepInto(SceneName::Gameplay);
    for (int frame = 0; frame < 120 && !game::playfield::Player::instance; ++frame)
        Step();  // behind the fade
    ASSERT_TRUE(game::playfield::Player::instance);
    EXPECT_TRUE(content::art::IsArtMade(content::art::ArtPaths::playFieldBackground)) << "made when loaded";
    // Nothing reads the pixels of a headless run that neither draws nor captures.
    for (const std::string& path : content::art::ArtPaths::AllSpritePaths())
        EXPECT_FALSE(content::art::IsArtDrawn(path)) << path << " drawn";
}

TEST_F(StartupTest, TheLeaderboardOpensOverHomeAndOverTheRunsEndWhoseCloseGoesHome) {
    BootGame();
    const auto clickButton = [this](std::string_view name) {
        for (auto* button : platform::FindObjectsOfType<platform::ui::Button>())
            if (button->gameObject().name() == name)
                return testing_support::QueueClick(backend(),
                                                   platform::ui::RectTransform::Of(button->gameObject()));
        FAIL() << "no button " << name;
    };
    const auto popup = [] { return platform::FindObjectOfType<game::ui::RankingPopup>(); };

    StepInto(SceneName::Menu);
    StepSeconds(game::framework::CustomSceneManager::kFadeSeconds);  // the curtain lifts
    clickButton(content::scenes::kMenuRankButton);
    Step(3);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->IsShown());
    clickButton(content::scenes::kRankingCloseButton);
    Step(3);
    EXPECT_FALSE(popup()->IsShown());
    EXPECT_EQ(Scene(), SceneName::Menu);

    Press(content::scenes::kMenuPlayButton);
    StepInto(SceneName::Gameplay);
    for (int frame = 0; frame < 120 && !game::playfield::Player::instance; ++frame)
        Step();  // behind the fade
    ASSERT_TRUE(game::playfield::Player::instance);
    game::playfield::Player::instance->kill = 12;
    game::framework::MessageSystem::TriggerEvent(game::framework::MessageKey::Popup::ShowRankingPopup, true);
    StepSeconds(2);
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(popup()->IsShown());
    EXPECT_FALSE(popup()->isClimbing());
    clickButton(content::scenes::kRankingCloseButton);
    StepInto(SceneName::Menu);
    EXPECT_EQ(game::leaderboard::RankingSaveLoadData().GetPlayerScore(), 12);
}

TEST(StartupRunTest, TheSameSeedGivesTheSameFramesEveryTime) {
    const testing_support::TempFolder folder;
    const auto run = [&](const std::string& name) {
        const fs::path shots = folder.Path() / name;
        const std::string command = std::string("'") + LE_TEST_PROGRAM +
                                    "' --headless --autoplay --seed 7 --frames 240 --screenshot-every 30 "
                                    "--screenshot-dir '" +
                                    shots.string() + "' --data-dir '" +
                                    (folder.Path() / (name + "-data")).string() + "' >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::map<std::string, std::string> frames;
        for (const auto& file : fs::directory_iterator(shots)) {
            std::ifstream in(file.path(), std::ios::binary);
            frames[file.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return frames;
    };
    const auto first = run("first"), second = run("second");
    ASSERT_EQ(first.size(), 8u);
    EXPECT_TRUE(first == second);
}

}  // namespace
