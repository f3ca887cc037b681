// The result popup: the multiplier's zones on both sides of each edge and on the drawn bar, the
// base reward and the bonus paid once at their real-time moments while the game is paused, the
// bonus label equal to the amount paid, the one-shot leaving into the leaderboard, share, and late
// rewards.
#include "ui/popups/result_popup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "rules/game_constant.h"
#include "run_end_fixture.h"
#include "ui/popups/multiplier_zones.h"

namespace ui_popups_test {
namespace {

using content::scenes::kResultBonusButton;
using content::scenes::kResultNoThanksButton;
using content::scenes::kResultShareButton;
using game::framework::GameState;
using game::ui::MultiplierZones;
using game::ui::ResultPopup;
using platform::Time;

TEST(ResultMultiplierTest, EachZoneHoldsItsLowerEdgeAndEndsJustBelowItsUpperOne) {
    struct Case {
        float x;
        int multiplier;
    };
    const Case cases[] = {
        {-385, 2},
        {std::nextafter(-247.0f, -1000.0f), 2},
        {-247, 3},
        {std::nextafter(-133.0f, -1000.0f), 3},
        {-133, 4},
        {std::nextafter(-40.0f, -1000.0f), 4},
        {-40, 5},
        {0, 5},
        {std::nextafter(40.0f, -1000.0f), 5},
        {40, 4},
        {std::nextafter(133.0f, -1000.0f), 4},
        {133, 3},
        {std::nextafter(247.0f, -1000.0f), 3},
        {247, 2},
        {385, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(MultiplierZones::MultiplierAt(c.x), c.multiplier) << "x = " << c.x;
}

// The result popup opened the way a run ends: a death, and a decline of the continue.
template <MasterControlState kState>
class ResultPopupTestWith : public RunEndFixture {
protected:
    ResultPopupTestWith() : RunEndFixture(kState) {
        EXPECT_TRUE(
            StepUntil([] { return game::services::AdMediationManager::Instance()->IsRewardLoaded(); }));
    }
    void EndRun(int level) {
        player->level = level;
        Die();
        MessageSystem::TriggerEvent(MessageKey::Popup::HideLosePopup);
        opened = Time::unscaledTime();
        ASSERT_TRUE(result->IsShown());
    }
    // Stops the sweep with the pointer at `x`, the label still following it.
    void HoldPointerAt(float x) {
        result->doSpinReward.Kill();
        result->arrow->SetAnchoredPosition({x, result->arrow->anchoredPosition().y});
    }
    std::string BonusLabel() const { return result->txtCoinRewardAds->text(); }
    static int Base(int level) { return game::rules::GameConstant::GetCurrentCoinBoost(level); }

    float opened = 0;
};

using ResultPopupTest = ResultPopupTestWith<MasterControlState::AdsProduction>;
// Rewards granted the moment they are asked for.
using UnlockedResultPopupTest = ResultPopupTestWith<MasterControlState::Unlock>;

TEST_F(ResultPopupTest, ItShowsTheRunAndPaysTheBaseRewardOnceAtItsRealTimeMomentWhileThePauseHolds) {
    EndRun(9);
    EXPECT_EQ(State(), GameState::Coin);
    EXPECT_EQ(result->txtLevel->text(), "Level 10");
    EXPECT_EQ(result->txtCurrentCoin->text(), "100");
    EXPECT_EQ(result->txtCombo->text(), "<size=65%>x<size=100%>0") << "a run without a HUD combo shows 0";
    EXPECT_EQ(result->avatarCharacter->skin(), "lv10");
    EXPECT_EQ(result->avatarCharacter->CurrentAnimation(0),
              game::rules::GameConstant::GetSkinName(9, "idle"));
    EXPECT_TRUE(result->avatarCharacter->GetCurrent(0)->loop);
    EXPECT_FALSE(Visible(*result, kResultNoThanksButton));

    StepSeconds(ResultPopup::kPaySeconds - 0.05f);
    EXPECT_TRUE(payments.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].coins, 100);
    EXPECT_NEAR(payments[0].atRealSeconds - opened, ResultPopup::kPaySeconds, 0.05f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);

    MessageSystem::TriggerEvent(MessageKey::Popup::ShowResultPopup);  // asked again in the same run
    StepSeconds(5);
    EXPECT_EQ(payments.size(), 1u) << "paid once";
    EXPECT_EQ(result->CoinsPaid(), 100);
    EXPECT_TRUE(rankings.empty()) << "nothing leaves on its own";
}

TEST_F(ResultPopupTest, TheBonusLabelShowsTheBaseTimesTheZoneUnderThePointer) {
    struct Case {
        int level;
        float x;
        const char* label;
    };
    const Case cases[] = {
        {0, 0, "50"}, {9, 133, "300"}, {9, 132.9f, "400"}, {9, 247, "200"}, {9, -40, "500"}};
    EndRun(0);
    for (const Case& c : cases) {
        player->level = c.level;
        HoldPointerAt(c.x);
        Step();
        EXPECT_EQ(BonusLabel(), c.label) << "level " << c.level << ", x = " << c.x;
    }
}

TEST_F(ResultPopupTest, TheDrawnBarShowsANewZoneExactlyWhereTheMultiplierChanges) {
    // Walks the pointer along the bar unit by unit, reading the bar's pixel under it (below the
    // labels) and the multiplier it reads. Runs of one colour wide enough to be zones must each read
    // one multiplier, neighbours must read different ones, and one colour must mean one multiplier; in
    // the few units of the edge lines between two zones the multiplier changes once.
    EndRun(0);
    auto* bar = result->arrow->gameObject().parent()->GetComponent<platform::ui::UIImage>();
    ASSERT_TRUE(bar && bar->sprite);
    const platform::Image& image = *bar->sprite->image();
    const auto& barRect = platform::ui::RectTransform::Of(bar->gameObject());
    const float pixelsPerUnit = static_cast<float>(image.width()) / barRect.sizeDelta().x;
    const int row = image.height() - 26;
    struct Sample {
        std::uint32_t colour;
        int multiplier;
    };
    std::vector<Sample> samples;
    const int reach = static_cast<int>(ResultPopup::kArrowReach);
    for (int x = -reach; x <= reach; ++x) {
        HoldPointerAt(static_cast<float>(x));
        const int column =
            image.width() / 2 + static_cast<int>(std::floor(static_cast<float>(x) * pixelsPerUnit));
        samples.push_back({image.At(column, row), result->GetXReward()});
    }
    struct Run {
        std::size_t first, last;
    };
    constexpr std::size_t kNarrowestZone = 20;
    std::vector<Run> zones;
    for (std::size_t first = 0; first < samples.size();) {
        std::size_t last = first;
        while (last + 1 < samples.size() && samples[last + 1].colour == samples[first].colour) ++last;
        if (last - first + 1 >= kNarrowestZone) zones.push_back({first, last});
        first = last + 1;
    }
    ASSERT_EQ(zones.size(), MultiplierZones::kZones.size());
    std::map<std::uint32_t, int> multiplierOfColour;
    for (std::size_t z = 0; z < zones.size(); ++z) {
        const Run& zone = zones[z];
        const int multiplier = samples[zone.first].multiplier;
        for (std::size_t i = zone.first; i <= zone.last; ++i)
            ASSERT_EQ(samples[i].multiplier, multiplier) << "x = " << static_cast<int>(i) - reach;
        const auto [known, isNew] = multiplierOfColour.emplace(samples[zone.first].colour, multiplier);
        EXPECT_EQ(known->second, multiplier) << "one colour, one multiplier";
        if (z == 0) continue;
        const Run& before = zones[z - 1];
        EXPECT_NE(samples[before.last].multiplier, multiplier) << "zone " << z;
        int changes = 0;
        for (std::size_t i = before.last; i < zone.first; ++i)
            changes += samples[i].multiplier != samples[i + 1].multiplier;
        EXPECT_EQ(changes, 1) << "the multiplier changes once between zones " << z - 1 << " and " << z;
    }
}

TEST_F(ResultPopupTest, ThePointerSweepsOnRealTimeAcrossEveryZone) {
    EndRun(0);
    std::set<int> seen;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        seen.insert(result->GetXReward());
        EXPECT_LE(std::abs(result->arrow->anchoredPosition().x), ResultPopup::kArrowReach + 0.01f);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(UnlockedResultPopupTest, TheBonusPaysTheZoneWhereTheRewardStopsThePointerAndLeavesOnce) {
    EndRun(9);
    StepSeconds(2.1f);  // the base reward paid, "no thanks" shown
    HoldPointerAt(0);
    Step();
    ASSERT_EQ(BonusLabel(), "500");
    // The pointer moves on into the next zone, and the reward arrives before the label's next frame.
    result->arrow->SetAnchoredPosition({100, result->arrow->anchoredPosition().y});
    const float rewarded = Time::unscaledTime();
    result->OnClickGetCoinReward();
    EXPECT_FALSE(result->isSpinning);
    EXPECT_EQ(BonusLabel(), "400") << "the label shows exactly the bonus paid";
    EXPECT_EQ(result->MultiplierWon(), 4);
    EXPECT_FALSE(ButtonOf(*result, kResultBonusButton).interactable);
    EXPECT_FALSE(Visible(*result, kResultNoThanksButton)) << "no second way out during the bonus";
    EXPECT_FALSE(Visible(*result, kResultShareButton));

    result->Hide();  // whatever else asks it to leave meanwhile
    StepSeconds(ResultPopup::kPaySeconds + ResultPopup::kAfterPaySeconds + 0.1f);
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[1].coins, 400);
    EXPECT_NEAR(payments[1].atRealSeconds - rewarded, ResultPopup::kPaySeconds, 0.1f);
    EXPECT_EQ(result->CoinsPaid(), 100 * (1 + 4));
    EXPECT_EQ(rankings, std::vector<bool>{true});
    EXPECT_FALSE(result->IsShown());
    EXPECT_EQ(State(), GameState::Coin) << "left without the base Hide";
    EXPECT_EQ(game::ui::PopupBase::pauseHolderCount(), 0)
        << "but not holding the pause: the leaderboard takes it over, and lets go of it on closing";
    EXPECT_NEAR(result->arrow->anchoredPosition().x, 100, 0.01f) << "the pointer stays where it stopped";

    result->OnClickGetCoinReward();  // a second bonus is never paid
    StepSeconds(3);
    EXPECT_EQ(payments.size(), 2u);
    EXPECT_EQ(rankings.size(), 1u);
}

TEST_F(ResultPopupTest, NoThanksLeavesOnceForTheLeaderboardAndALateBonusPaysNothing) {
    EndRun(3);
    StepSeconds(ResultPopup::kNoThanksDelaySeconds + 0.05f);
    ads->mode = FakeAds::Mode::CloseEarly;  // the reward is held back, to come after the player left
    Tap(*result, kResultBonusButton);
    Deliver();
    Tap(*result, kResultNoThanksButton);
    EXPECT_FALSE(result->IsShown());
    EXPECT_EQ(State(), GameState::None);
    EXPECT_EQ(rankings, std::vector<bool>{true});
    ads->ReportRewarded();
    Deliver();
    StepSeconds(3);
    EXPECT_EQ(payments.size(), 1u) << "only the base reward";
    EXPECT_EQ(result->MultiplierWon(), 0);
    result->Hide();
    EXPECT_EQ(rankings.size(), 1u);
}

TEST_F(ResultPopupTest, ShareOpensTheShareCardAndTheResultStaysOpen) {
    EndRun(0);
    Tap(*result, kResultShareButton);
    EXPECT_EQ(shares, 1);
    EXPECT_TRUE(result->IsShown());
    EXPECT_TRUE(rankings.empty());
}

}  // namespace
}  // namespace ui_popups_test
