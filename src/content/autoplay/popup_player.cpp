#include "content/autoplay/popup_player.h"

#include <utility>

#include "content/autoplay/scene_index.h"
#include "content/scenes/choose_start_popup_layout.h"
#include "content/scenes/level_up_popup_layout.h"
#include "content/scenes/lose_popup_layout.h"
#include "content/scenes/ranking_popup_layout.h"
#include "content/scenes/result_popup_layout.h"
#include "content/scenes/setting_popup_layout.h"
#include "content/scenes/share_popup_scene.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "save/player_save_load_data.h"
#include "ui/leaderboard/ranking_popup.h"
#include "ui/popups/choose_start_popup.h"
#include "ui/popups/level_up_option_view.h"
#include "ui/popups/level_up_popup.h"
#include "ui/popups/lose_popup.h"
#include "ui/popups/result_popup.h"
#include "ui/popups/setting_popup.h"
#include "ui/share/share_popup.h"

namespace content::autoplay {
namespace {
using Popup = PopupPlayer::Popup;

// Each popup by a button that shows as long as its content does, topmost first.
constexpr std::pair<std::string_view, Popup> kPopupButtons[] = {
    {scenes::kSettingCloseButtonName, Popup::Settings}, {scenes::kRankingCloseButton, Popup::Leaderboard},
    {scenes::kLoseContinueButton, Popup::Lose},         {scenes::kResultBonusButton, Popup::Result},
    {scenes::kLevelUpBuyAdsButton, Popup::LevelUp},     {scenes::kStartHeadStartButton, Popup::Start},
};

bool OneIn(std::mt19937_64& random, int n) {
    return random() % static_cast<std::uint64_t>(n) == 0;
}

// The popups the bot plays (and the settings, which it leaves); it tells them apart by their buttons.
template <class... Popups>
bool IsOneOf(const game::ui::PopupBase& popup) {
    return (... || popup.As<Popups>());
}
bool IsKnown(const game::ui::PopupBase& popup) {
    using namespace game::ui;
    return IsOneOf<ChooseStartPopup, LevelUpPopup, LosePopup, ResultPopup, SharePopup, SettingPopup,
                   RankingPopup>(popup);
}

bool IsUnasked(Popup popup) {
    return popup == Popup::Settings || popup == Popup::Unknown;
}
}  // namespace

PopupPlayer::PopupPlayer(std::uint64_t seed, const SceneIndex& scene, Click click)
    : random_(seed), sceneIndex_(scene), click_(std::move(click)) {}

// Four numbers are drawn per run, in a fixed order and whether or not the popups appear;
// reordering or skipping a draw changes the choices a seed gives.
void PopupPlayer::BeginRun() {
    takeHeadStart_ = OneIn(random_, kHeadStartOneIn);
    takeMultiplier_ = OneIn(random_, kMultiplierOneIn);
    constexpr std::uint64_t kSteps = 1000;
    // The draw lies in 0 to 999, so 500 gives 1 + 2 * 500 / 1000 = 2 seconds, and the wait stays
    // below 3.
    multiplierPressSeconds_ =
        kLookSeconds + kLongestSweepWaitSeconds * static_cast<float>(random_() % kSteps) / kSteps;
    continuesAsked_ = 0;
    popup_ = Popup::None;
    takeShare_ = OneIn(random_, kShareOneIn);
    shareAsked_ = false;
}

Popup PopupPlayer::ShownPopup() const {
    // The share card hides its buttons while its picture is taken and shared: it counts as shown
    // all the same, over the result beneath it.
    const auto* share = sceneIndex_.FindPopup<game::ui::SharePopup>();
    if (share && share->IsShown()) return Popup::Share;
    Popup shown = Popup::None;
    std::size_t rank = std::size(kPopupButtons);
    sceneIndex_.VisitButtons([&](const platform::ui::Button& button) {
        const std::string& name = button.gameObject().name();
        for (std::size_t i = 0; i < rank; ++i)
            if (name == kPopupButtons[i].first) {
                shown = kPopupButtons[i].second;
                rank = i;
            }
        return rank == 0;
    });
    if (shown != Popup::None) return shown;
    const game::ui::PopupBase* top = game::ui::PopupBase::TopShown();
    return top && !IsKnown(*top) ? Popup::Unknown : Popup::None;
}

bool PopupPlayer::Update(float now) {
    now_ = now;
    const Popup shown = ShownPopup();
    if (shown != popup_) {
        popup_ = shown;
        shownAt_ = now;
        asked_ = false;
    }
    const float onScreen = now - shownAt_;
    if (onScreen < (IsUnasked(shown) ? kUnaskedLookSeconds : kLookSeconds)) return shown != Popup::None;
    switch (shown) {
        case Popup::Start:
            AnswerStart(onScreen);
            break;
        case Popup::LevelUp:
            AnswerLevelUp(onScreen);
            break;
        case Popup::Lose:
            AnswerLose(onScreen);
            break;
        case Popup::Result:
            AnswerResult(onScreen);
            break;
        case Popup::Settings:
            Press(scenes::kSettingCloseButtonName);
            break;
        case Popup::Unknown:
            Leave();
            break;
        case Popup::Share:
            AnswerShare(onScreen);
            break;
        case Popup::Leaderboard:
            Press(scenes::kRankingCloseButton);  // once the climb has played and the button is back
            break;
        case Popup::None:
            break;
    }
    return shown != Popup::None;
}

void PopupPlayer::Decline(std::string_view noThanks, float onScreen) {
    // With an offer pressed at 1.5 seconds, no thanks waits until 9.5; with none pressed it goes
    // out at once.
    if (asked_ && onScreen - askedAt_ < kPatienceSeconds) return;
    Press(noThanks);
}

bool PopupPlayer::Press(std::string_view buttonName) {
    // A click that fails leaves lastPressAt_ alone, so the next frame may try again.
    if (now_ - lastPressAt_ < kPressGapSeconds || !click_(buttonName)) return false;
    lastPressAt_ = now_;
    return true;
}

void PopupPlayer::Leave() {
    if (now_ - lastPressAt_ < kPressGapSeconds) return;
    if (const platform::ui::Button* main = platform::ui::EventSystem::DefaultButtonOnTop())
        Press(main->gameObject().name());
}

void PopupPlayer::AnswerStart(float onScreen) {
    if (takeHeadStart_ && !asked_ && Press(scenes::kStartHeadStartButton)) {
        asked_ = true;
        askedAt_ = onScreen;
        return;
    }
    if (!takeHeadStart_ || asked_) Decline(scenes::kStartNoThanksButton, onScreen);
}

void PopupPlayer::AnswerLevelUp(float onScreen) {
    if (!asked_) {
        const auto* popup = sceneIndex_.FindPopup<game::ui::LevelUpPopup>();
        const game::ui::LevelUpOptionView* coinsCard = popup ? popup->optionCoins.Get() : nullptr;
        const bool affordable = coinsCard && game::save::PlayerSaveLoadData().GetCoins() >= coinsCard->price;
        if ((affordable && Press(scenes::kLevelUpBuyCoinsButton)) || Press(scenes::kLevelUpBuyAdsButton)) {
            asked_ = true;
            askedAt_ = onScreen;
            return;
        }
    }
    // Neither card has an offer, or the video never paid.
    Decline(scenes::kLevelUpNoThanksButton, onScreen);
}

void PopupPlayer::AnswerLose(float onScreen) {
    // The count outlasts the visit, so a second lose popup goes straight to no thanks.
    if (!asked_ && continuesAsked_ == 0 && Press(scenes::kLoseContinueButton)) {
        asked_ = true;
        askedAt_ = onScreen;
        ++continuesAsked_;
        return;
    }
    Decline(scenes::kLoseNoThanksButton, onScreen);
}

void PopupPlayer::AnswerResult(float onScreen) {
    // shareAsked_ belongs to the run because asked_ is cleared when the result returns from under
    // the card; otherwise the card would be opened over and over.
    if (takeShare_ && !shareAsked_) {
        shareAsked_ = Press(scenes::kResultShareButton);
        return;
    }
    if (takeMultiplier_ && !asked_) {
        if (onScreen < multiplierPressSeconds_) return;
        if (Press(scenes::kResultBonusButton)) {
            asked_ = true;
            askedAt_ = onScreen;
            return;
        }
    }
    Decline(scenes::kResultNoThanksButton, onScreen);
}

void PopupPlayer::AnswerShare(float onScreen) {
    // The card stays one visit while its buttons are hidden, so asked_ holds and the close press
    // just fails until the button is back.
    if (!asked_) {
        if (Press(scenes::SharePopupNames::shareButton)) {
            asked_ = true;
            askedAt_ = onScreen;
        }
        return;
    }
    // Back from the share sheet, its buttons shown again.
    Press(scenes::SharePopupNames::closeButton);
}

}  // namespace content::autoplay
