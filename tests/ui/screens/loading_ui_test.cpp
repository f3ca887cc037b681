// The loading screen: its bar and its one request for the home scene on game time, whatever the bar
// showed, the music asked for at that moment, and the typed caption looping on.
#include "ui/screens/loading_ui.h"

#include <functional>

#include "first_screens_fixture.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "platform/time/time.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace ui_screens_test {
namespace {

using game::framework::GameManager;
using game::framework::GameState;
using game::framework::SceneName;
using game::ui::LoadingUI;

// Opens the screen on a canvas of its own and records when it asks for music; the base class
// records the scene requests.
class LoadingUITest : public FirstScreensFixture {
protected:
    // `barStart`: what the bar's artwork shows when the screen opens.
    LoadingUI* Open(float barStart = 0) {
        platform::BuildScope build;
        platform::ui::Canvas* canvas = MakeCanvas();
        bar = Rect("Bar", canvas->gameObject())->gameObject().AddComponent<platform::ui::UIImage>();
        bar->type = platform::ui::UIImage::Type::Filled;
        bar->SetFillAmount(barStart);
        caption = Rect("Caption", canvas->gameObject())->gameObject().AddComponent<platform::ui::UIText>();
        auto* screen = canvas->gameObject().AddComponent<LoadingUI>();
        screen->SetCanvas(*canvas);
        screen->progress = bar->RefAs<platform::ui::UIImage>();
        screen->txtLoading = caption->RefAs<platform::ui::UIText>();
        // The callback handed over is dropped, so no music starts. What is kept is the number of
        // scene requests at that moment: 1 means the scene was asked for first, 0 would mean the
        // music was.
        screen->whenMusicReady = [this](std::function<void()>) {
            musicAskedWithScenes.push_back(scenesAsked.size());
        };
        return screen;
    }

    platform::ui::UIImage* bar = nullptr;
    platform::ui::UIText* caption = nullptr;
    std::vector<std::size_t> musicAskedWithScenes;  // how many scene requests had been made then
};

// Only the bar test takes a parameter, so it gets a class of its own and the caption test can stay
// a plain TEST_F.
class LoadingUIBarTest : public LoadingUITest, public testing::WithParamInterface<float> {};

TEST_P(LoadingUIBarTest, TheHomeSceneIsAskedForOnceAfterOnePointFifteenSecondsOfGameTime) {
    Open(GetParam());
    Step();
    EXPECT_EQ(GameManager::Instance()->state, GameState::Loading);
    while (platform::Time::time() < LoadingUI::kFillSeconds + LoadingUI::kHoldSeconds - 0.05f) Step();
    // The loop above stops about 0.05 s before fill and hold are over, at roughly 1.10 s of 1.15.
    // It reads the clock itself and not the time since Open, so it relies on the clock starting
    // near zero for each test.
    EXPECT_TRUE(scenesAsked.empty());
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1) << "the bar is full after the fill's second";
    EXPECT_FALSE(GameManager::Instance()->isLoadingComplete);
    // Carries the clock to about 1.20 s, just past the end of the hold. The run with a bar that
    // starts at 1 shows that the request follows the time and not the fill amount.
    StepSeconds(0.1f);
    EXPECT_EQ(scenesAsked, std::vector<SceneName>{SceneName::Menu});
    EXPECT_EQ(musicAskedWithScenes, std::vector<std::size_t>{1}) << "the music starts with the request";
    EXPECT_TRUE(GameManager::Instance()->isLoadingComplete);
    // Far longer than the whole sequence, so a request repeated each frame or each cycle would
    // show up.
    StepSeconds(2);
    EXPECT_EQ(scenesAsked.size(), 1u);
}

// A bar drawn empty, and one whose artwork is already full.
INSTANTIATE_TEST_SUITE_P(WhateverTheBarShows, LoadingUIBarTest, testing::Values(0.0f, 1.0f));

TEST_F(LoadingUITest, TheCaptionTypesLoadingOverAndOverUntilTheScreenGoes) {
    LoadingUI* screen = Open();
    Step();
    // Half the typing time must give a proper prefix of the text: neither empty nor complete.
    StepSeconds(LoadingUI::kTypingSeconds / 2);
    const std::string halfway = caption->text();
    EXPECT_FALSE(halfway.empty());
    EXPECT_LT(halfway.size(), std::string(LoadingUI::kLoadingText).size());
    EXPECT_EQ(std::string(LoadingUI::kLoadingText).substr(0, halfway.size()), halfway);
    StepSeconds(LoadingUI::kTypingSeconds / 2);
    // In all 1.25 typing times have now passed. A caption typed only once would stand complete
    // here, so a shorter one means a second pass has begun.
    StepSeconds(LoadingUI::kTypingSeconds / 4);
    EXPECT_LT(caption->text().size(), std::string(LoadingUI::kLoadingText).size())
        << "typed again from the start";

    screen->gameObject().SetActive(false);
    // Read after the deactivation, so the check is only that nothing is typed from then on,
    // whatever text was left.
    const std::string left = caption->text();
    StepSeconds(1);
    EXPECT_EQ(caption->text(), left) << "the typing stops with the screen";
}

}  // namespace
}  // namespace ui_screens_test
