// How the bot answers each popup, on popups stood in by their named buttons: after its look, the
// coins offer when the balance pays it and the video otherwise, "no thanks" when neither card has an
// offer or the video never pays; one continue per run; the head start taken on some runs only;
// and one press at a time, never a burst while a popup goes.
#include "content/autoplay/popup_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/autoplay/scene_index.h"
#include "content/scenes/choose_start_popup_layout.h"
#include "content/scenes/level_up_popup_layout.h"
#include "content/scenes/lose_popup_layout.h"
#include "content/scenes/result_popup_layout.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "save/player_save_load_data.h"
#include "support/engine_fixture.h"
#include "ui/popups/level_up_option_view.h"
#include "ui/popups/level_up_popup.h"

namespace content::autoplay {
namespace {

namespace scenes = content::scenes;
constexpr float kLook = PopupPlayer::kLookSeconds;

class PopupPlayerTest : public testing_support::EngineFixture {
protected:
    PopupPlayerTest()
        : bot(7, sceneIndex, [this](std::string_view name) {
              if (!pressable.contains(std::string(name))) return false;
              pressed.emplace_back(name);
              return true;
          }) {
        bot.BeginRun();
    }

    // A popup on screen, by its buttons (all pressable unless a test says otherwise).
    platform::GameObject* ShowPopup(std::initializer_list<std::string_view> buttons) {
        platform::BuildScope build;
        platform::GameObject* popup = platform::GameObject::Create("Popup");
        for (std::string_view name : buttons) {
            platform::ui::RectTransform::Create(std::string(name), popup, {})
                ->gameObject()
                .AddComponent<platform::ui::Button>();
            pressable.insert(std::string(name));
        }
        return popup;
    }
    // The level-up choice with a coins offer at `price`.
    void ShowLevelUp(int price) {
        platform::GameObject* popup = ShowPopup(
            {scenes::kLevelUpBuyCoinsButton, scenes::kLevelUpBuyAdsButton, scenes::kLevelUpNoThanksButton});
        platform::BuildScope build;
        auto* card =
            platform::GameObject::Create("CoinsCard", popup)->AddComponent<game::ui::LevelUpOptionView>();
        card->price = price;
        popup->AddComponent<game::ui::LevelUpPopup>()->optionCoins =
            card->RefAs<game::ui::LevelUpOptionView>();
    }
    void Close(platform::GameObject* popup) {
        platform::GameObject::Destroy(popup);
        Step();
        pressable.clear();
    }
    // Runs the bot over `seconds` of real time from `from`, a frame at a time.
    float Watch(float from, float seconds) {
        for (float t = from; t <= from + seconds; t += 1.0f / 60) {
            sceneIndex.Refresh();
            bot.Update(t);
        }
        return from + seconds;
    }

    SceneIndex sceneIndex;
    PopupPlayer bot;
    std::set<std::string> pressable;
    std::vector<std::string> pressed;
};

struct LevelUpCase {
    const char* name;
    int balance, price;
    const char* pressedFirst;
};

class PopupPlayerLevelUpTest : public PopupPlayerTest, public testing::WithParamInterface<LevelUpCase> {};

TEST_P(PopupPlayerLevelUpTest, TakesTheCoinsOfferWhenTheBalancePaysItAndTheVideoOtherwise) {
    game::save::PlayerSaveLoadData().UpdateCoin(GetParam().balance);
    ShowLevelUp(GetParam().price);
    Watch(0, kLook - 0.1f);
    EXPECT_TRUE(pressed.empty()) << "a look first";
    Watch(kLook, 0.1f);
    ASSERT_FALSE(pressed.empty());
    EXPECT_EQ(pressed.front(), GetParam().pressedFirst);
    EXPECT_EQ(pressed.size(), 1u) << "one press while the offer is on its way";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PopupPlayerLevelUpTest,
    testing::Values(LevelUpCase{"AtThePrice", 40, 40, scenes::kLevelUpBuyCoinsButton.data()},
                    LevelUpCase{"OneCoinShort", 39, 40, scenes::kLevelUpBuyAdsButton.data()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupPlayerTest, DeclinesTheLevelUpWithoutOffersAndAfterAVideoThatNeverPays) {
    ShowLevelUp(10);
    pressable.erase(std::string(scenes::kLevelUpBuyCoinsButton));
    pressable.erase(std::string(scenes::kLevelUpBuyAdsButton));
    Watch(0, kLook + 0.1f);
    EXPECT_EQ(pressed, std::vector<std::string>{std::string(scenes::kLevelUpNoThanksButton)});

    pressed.clear();
    pressable.insert(std::string(scenes::kLevelUpBuyAdsButton));
    const float asked = Watch(kLook + 1, 0.1f);
    ASSERT_EQ(pressed, std::vector<std::string>{std::string(scenes::kLevelUpBuyAdsButton)});
    Watch(asked, PopupPlayer::kPatienceSeconds - 0.5f);
    EXPECT_EQ(pressed.size(), 1u) << "the video is given its time";
    Watch(asked + PopupPlayer::kPatienceSeconds, 0.2f);
    EXPECT_EQ(pressed.back(), scenes::kLevelUpNoThanksButton);
    // Pressed again only once the last press has had its time.
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(PopupPlayerTest, ContinuesOncePerRunAndDeclinesTheSecondDeath) {
    platform::GameObject* lose = ShowPopup({scenes::kLoseContinueButton, scenes::kLoseNoThanksButton});
    float t = Watch(0, kLook + 0.1f);
    EXPECT_EQ(pressed, std::vector<std::string>{std::string(scenes::kLoseContinueButton)});
    Close(lose);
    t = Watch(t, 1);
    pressed.clear();
    ShowPopup({scenes::kLoseContinueButton, scenes::kLoseNoThanksButton});
    Watch(t, kLook + 0.1f);
    EXPECT_EQ(pressed, std::vector<std::string>{std::string(scenes::kLoseNoThanksButton)});
}

TEST_F(PopupPlayerTest, TakesTheHeadStartOnSomeRunsOnly) {
    std::set<std::string> answers;
    for (int run = 0; run < 12; ++run) {
        bot.BeginRun();
        pressed.clear();
        platform::GameObject* start =
            ShowPopup({scenes::kStartHeadStartButton, scenes::kStartNoThanksButton});
        Watch(100.0f * run, kLook + 0.1f);
        ASSERT_EQ(pressed.size(), 1u);
        answers.insert(pressed.front());
        Close(start);
        Watch(100.0f * run + 2, 0.1f);
    }
    EXPECT_EQ(answers, (std::set<std::string>{std::string(scenes::kStartHeadStartButton),
                                              std::string(scenes::kStartNoThanksButton)}));
}

// The share card opens over the result first on some runs, never twice in a run.
TEST_F(PopupPlayerTest, SharesTheResultOnSomeRunsOnly) {
    int shared = 0;
    constexpr int kRuns = 12;
    for (int run = 0; run < kRuns; ++run) {
        bot.BeginRun();
        pressed.clear();
        platform::GameObject* result = ShowPopup(
            {scenes::kResultShareButton, scenes::kResultBonusButton, scenes::kResultNoThanksButton});
        Watch(100.0f * run, kLook + 3 * PopupPlayer::kPressGapSeconds);
        const auto shares = std::count(pressed.begin(), pressed.end(), std::string(scenes::kResultShareButton));
        EXPECT_LE(shares, 1);
        if (shares == 1) {
            EXPECT_EQ(pressed.front(), scenes::kResultShareButton);
            ++shared;
        }
        Close(result);
        Watch(100.0f * run + 50, 0.1f);
    }
    EXPECT_GT(shared, 0);
    EXPECT_LT(shared, kRuns);
}

}  // namespace
}  // namespace content::autoplay
