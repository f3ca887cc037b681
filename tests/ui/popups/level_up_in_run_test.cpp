// The level-up choice in the run's own scene, with the HUD beside it: a filled experience bar opens
// it over the paused game with the coin panel drawn inside it, and a coin offer taken is paid
// through the HUD, which writes the saved balance, before the panel goes back to its place.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/scenes/choose_start_popup_layout.h"
#include "content/scenes/level_up_popup_layout.h"
#include "platform/core/object_finder.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "playfield/play_field_fixture.h"
#include "save/player_save_load_data.h"
#include "support/ui_driver.h"
#include "ui/base/popup_base.h"
#include "ui/hud/gameplay_ui.h"
#include "ui/popups/level_up_option_view.h"
#include "ui/popups/level_up_popup.h"

namespace ui_screens_test {
namespace {

using game::ui::GameplayUI;
using game::ui::LevelUpPopup;
using platform::Time;

// The test plays through the loaded field scene with its real HUD, popups and save record. SetUp
// stores this balance, loads the field, declines the start options to begin at level 1, and
// switches the director off so that only the test affects the creature. The test then fills the
// experience bar and follows one coin purchase from the card to the player's level, the saved
// balance and the HUD counter.
constexpr int kSavedCoins = 100;

class LevelUpInRunTest : public playfield_test::PlayFieldFixture {
protected:
    void SetUp() override {
        game::save::PlayerSaveLoadData record;
        // UpdateCoin takes a change, not a total: with 30 coins stored, 70 are added. It runs
        // before LoadField so that the scene starts with the balance already saved.
        record.UpdateCoin(kSavedCoins - record.GetCoins());
        LoadField();
        // The start options open with the scene, and their "no thanks" can be clicked only after
        // its delay.
        StepSeconds(game::ui::PopupBase::kNoThanksDelaySeconds + 0.1f);
        ASSERT_TRUE(Click(content::scenes::kStartNoThanksButton)) << "the run starts at level 1";
        director->SetEnabled(false);  // nothing else reaches the creature
        popup = platform::FindObjectOfType<LevelUpPopup>();
        hud = GameplayUI::instance.Get();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(hud, nullptr);
    }

    // Clicks the first interactable button of that name and returns false if there is none, so
    // callers can assert that the click took place.
    bool Click(std::string_view name) {
        for (auto* button : platform::FindObjectsOfType<platform::ui::Button>())
            if (button->gameObject().name() == name && button->IsInteractable()) {
                testing_support::QueueClick(
                    backend(), *button->gameObject().GetComponent<platform::ui::RectTransform>());
                Step(2);
                return true;
            }
        return false;
    }
    // Climbs from the coin panel through its parents, so the panel counts as inside a holder at
    // any depth.
    bool CoinPanelIn(const platform::GameObject& holder) const {
        for (const platform::Transform* t = &hud->coins->transform(); t; t = t->parent())
            if (t == &holder.transform()) return true;
        return false;
    }

    LevelUpPopup* popup = nullptr;
    GameplayUI* hud = nullptr;
};

TEST_F(LevelUpInRunTest, AFilledBarOpensTheChoiceWithTheCoinsAndACoinOfferIsPaidThroughTheHud) {
    ASSERT_FALSE(popup->IsShown());
    player->UpdateCurrentExp(player->ExpNeedToUpLevel());
    // The popup waits for the bar's fill animation, so it is not open right after the experience
    // is added.
    StepSeconds(GameplayUI::kExpFillSeconds + 0.05f);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(CoinPanelIn(popup->gameObject())) << "the balance is drawn over the popup";

    // The offer is drawn at random, so its price and level are read before the click and the
    // expected results come from them.
    const int price = popup->optionCoins->price;
    const int offered = popup->optionCoins->levelBreakThrough;
    ASSERT_LE(price, kSavedCoins) << "the authored table's early offers are cheap";
    ASSERT_TRUE(Click(content::scenes::kLevelUpBuyCoinsButton));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(game::save::PlayerSaveLoadData().GetCoins(), kSavedCoins - price);
    EXPECT_EQ(player->Level(), offered - 1);
    EXPECT_TRUE(CoinPanelIn(*hud->coinParent)) << "the panel is back in the HUD";
    // The HUD counts towards the new balance over time, so its text is compared only once the
    // counter has finished.
    StepSeconds(GameplayUI::kCoinCounterSeconds + 0.05f);
    EXPECT_EQ(hud->txtCoin->text(), std::to_string(kSavedCoins - price));
}

}  // namespace
}  // namespace ui_screens_test
