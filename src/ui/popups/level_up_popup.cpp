#include "ui/popups/level_up_popup.h"

#include "audio/sound_manager.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/player/player.h"
#include "rules/weighted_pick.h"
#include "services/game_review_controller.h"
#include "ui/hud/gameplay_ui.h"
#include "ui/popups/level_up_option_view.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;
}  // namespace

void LevelUpPopup::OnCreate() {
    MessageSystem::StartListening(MessageKey::Popup::ShowLevelUpPopup,
                                  Listener::Of(this, &LevelUpPopup::Show));
    MessageSystem::StartListening(MessageKey::Popup::HideLevelUpPopup,
                                  Listener::Of(this, &LevelUpPopup::Hide));
    if (closeButton)
        closeButton->onClick.AddListener([this] {
            audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_NOTHANKS, kNoThanksVolume);
            Hide();
        });
    // Without an owner a card refuses its advertisement offer and doesn't turn its effect, so both
    // are set here, ahead of the first Show.
    if (optionCoins) optionCoins->SetOwner(*this);
    if (optionAds) optionAds->SetOwner(*this);
}

void LevelUpPopup::OnDisable() {
    PopupBase::OnDisable();
    MessageSystem::StopListening(MessageKey::Popup::ShowLevelUpPopup,
                                 Listener::Of(this, &LevelUpPopup::Show));
    MessageSystem::StopListening(MessageKey::Popup::HideLevelUpPopup,
                                 Listener::Of(this, &LevelUpPopup::Hide));
}

void LevelUpPopup::Show() {
    PopupBase::Show();
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_WIN, kWinVolume);
    if (auto* manager = framework::GameManager::Instance()) manager->state = framework::GameState::Win;
    const auto* player = playfield::Player::instance.Get();
    // With no player the popup still opens, as if at level 0; the draw then yields nothing and
    // InitOffers clears both cards.
    const int level = player ? player->Level() : 0;
    AskForRatingWhenDue(level);
    DelayToShowNoThanksButton();
    if (auto* hud = GameplayUI::instance.Get(); hud && parent) {
        hud->SetNewParentCoinPanel(parent->transform());
        borrowsCoinPanel_ = true;
    }
    InitOffers(level);
}

void LevelUpPopup::Hide() {
    PopupBase::Hide();
    // A hide message can arrive when nothing is borrowed, for example a second one in a row. The
    // flag is cleared before the return, so the panel is handed back once for each loan.
    if (!borrowsCoinPanel_) return;
    borrowsCoinPanel_ = false;
    if (auto* hud = GameplayUI::instance.Get()) hud->ReturnCoinPanelParent();
}

std::optional<rules::GameLevelDatas::UpgradeOffers> LevelUpPopup::GetUpgradeSelectRate() const {
    LE_ASSERT_MAIN_THREAD();
    const auto* player = playfield::Player::instance.Get();
    const auto* director = playfield::GameplayController::instance.Get();
    const rules::GameLevelDatas* table = director ? director->GameLevelDatas() : nullptr;
    if (!player || !table) return std::nullopt;
    return table->PickUpgrades(player->Level(), rules::DrawRate());
}

void LevelUpPopup::AskForRatingWhenDue(int level) const {
    // Level 5, shown as 6, passes and level 4 stops here. isShowRate is only read in this method,
    // so asking once depends on the review controller setting it.
    if (level < kRatingFromLevel || services::GameReviewController::isShowRate) return;
    const auto* manager = framework::GameManager::Instance();
    if (!manager || !manager->isCanShowRate) return;
    if (auto* review = services::GameReviewController::Instance()) review->ShowReview();
}

void LevelUpPopup::InitOffers(int level) {
    // Cards speak in display levels: a creature at level 5 is shown as lv6. The offers'
    // levelUpgrade goes to Init unchanged, as Init takes display levels.
    const int displayLevel = level + 1;
    // Each call makes a new random draw, so the result is kept and shared; calling once per card
    // could pair offers from two different draws.
    const auto offers = GetUpgradeSelectRate();
    if (!offers) {
        // Only "no thanks" is left: a card keeping an earlier offer could be bought again.
        platform::LogError("level-up: the level table gives no offer at display level {}", displayLevel);
        if (optionCoins) optionCoins->ClearOffer(displayLevel);
        if (optionAds) optionAds->ClearOffer(displayLevel);
        return;
    }
    if (optionCoins)
        optionCoins->Init(displayLevel, offers->coins.levelUpgrade, offers->coins.price,
                          offers->coins.boosterType, LevelUpOption::Coins);
    if (optionAds)
        optionAds->Init(displayLevel, offers->ads.levelUpgrade, offers->ads.price, offers->ads.boosterType,
                        LevelUpOption::Ads);
}

}  // namespace game::ui
