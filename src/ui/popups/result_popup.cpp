#include "ui/popups/result_popup.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "audio/sound_manager.h"
#include "audio/sound_ui.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_tweens.h"
#include "playfield/player/player.h"
#include "rules/game_constant.h"
#include "services/master_control.h"
#include "ui/base/button_sound.h"
#include "ui/coin_fly/reward_effect.h"
#include "ui/hud/gameplay_ui.h"
#include "ui/popups/creature_portrait.h"
#include "ui/popups/multiplier_zones.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;

// Level 0 stands in when there is no player, so the labels and the reward still have a level to
// work from.
int PlayerLevel() {
    return playfield::Player::instance ? playfield::Player::instance->Level() : 0;
}

void SetOff(platform::ui::Button* button) {
    if (!button) return;
    button->interactable = false;
    button->gameObject().SetActive(false);
}

}  // namespace

// Worked out again from the player's present level at each call. The labels and the payments all
// use it, so they agree as long as the level doesn't change while the popup is open.
std::int32_t ResultPopup::BaseReward() {
    return rules::GameConstant::GetCurrentCoinBoost(PlayerLevel());
}

void ResultPopup::OnCreate() {
    PopupBase::OnCreate();
    MessageSystem::StartListening(MessageKey::Popup::ShowResultPopup, Listener::Of(this, &ResultPopup::Show));
    if (closeButton)
        closeButton->onClick.AddListener([this] {
            audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_NOTHANKS, kNoThanksVolume);
            Hide();
        });
    if (getCoinRewardButton) getCoinRewardButton->onClick.AddListener([this] { OnClickGetCoinReward(); });
    if (shareButton) shareButton->onClick.AddListener([this] { ShowSharePopup(); });
}

void ResultPopup::OnStart() {
    PopupBase::OnStart();
    if (effect) EffectRotation(*effect);
    ArrowMove();
}

void ResultPopup::Update() {
    // Once OnBonusReward clears isSpinning, the label is no longer rewritten each frame and keeps
    // the final amount.
    if (isSpinning && txtCoinRewardAds)
        txtCoinRewardAds->SetText(std::to_string(BaseReward() * GetXReward()));
}

void ResultPopup::OnDisable() {
    PopupBase::OnDisable();
    MessageSystem::StopListening(MessageKey::Popup::ShowResultPopup, Listener::Of(this, &ResultPopup::Show));
}

void ResultPopup::Show() {
    // A repeated message must stop here, or the run's reward would be paid again by GetCoins
    // below.
    if (opened_) return;
    opened_ = true;
    PopupBase::Show();  // takes over the lose popup's pause
    if (auto* manager = framework::GameManager::Instance()) manager->state = framework::GameState::Coin;
    DelayToShowNoThanksButton();
    if (GameplayUI::instance && parent) GameplayUI::instance->SetNewParentCoinPanel(parent->transform());
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_GETCOINLOSE, kOpenVolume);
    const int level = PlayerLevel();
    if (txtLevel) txtLevel->SetText("Level " + std::to_string(level + 1));
    if (avatarCharacter) ShowCreaturePortrait(*avatarCharacter, level, "idle", true);
    if (txtCombo)
        txtCombo->SetText(
            fmt::format(kComboFormat, GameplayUI::instance ? GameplayUI::instance->BesterHit() : 0));
    if (txtCurrentCoin) txtCurrentCoin->SetText(std::to_string(BaseReward()));
    // Paid on opening, before the player chooses, so declining gives up only the bonus.
    GetCoins();
}

void ResultPopup::Hide() {
    // After a claim the bonus payment is still running for a moment; leaving is then up to
    // LeaveAfterBonus, at the end of that payment.
    if (!IsShown() || bonusClaimed_ || hasLeft_) return;
    hasLeft_ = true;
    PopupBase::Hide();
    OpenLeaderboard();
}

void ResultPopup::ArrowMove() {
    LE_ASSERT_MAIN_THREAD();
    if (!arrow) return;
    isSpinning = true;
    doSpinReward.Kill();
    doSpinReward = platform::Sequence::Create()
                       .Append(platform::ui::Tweens::AnchorPosX(*arrow, kArrowReach, kArrowLegSeconds)
                                   .SetEase(platform::Ease::Linear))
                       .Append(platform::ui::Tweens::AnchorPosX(*arrow, -kArrowReach, kArrowLegSeconds)
                                   .SetEase(platform::Ease::Linear))
                       .SetLoops(-1, platform::LoopType::Yoyo)
                       .SetUpdate(true);
}

int ResultPopup::GetXReward() const {
    LE_ASSERT_MAIN_THREAD();
    return MultiplierZones::MultiplierAt(arrow ? arrow->anchoredPosition().x : 0);
}

void ResultPopup::GetCoins(std::function<void()> tweenCallback, std::int32_t coinBoost) {
    LE_ASSERT_MAIN_THREAD();
    if (RewardEffect::Instance && iconRes)
        RewardEffect::Instance->SetUp(kFlyingCoins, iconRes->gameObject(), true, 0, 0, 0, false);
    platform::Sequence::Create()
        .AppendInterval(kPaySeconds)
        .AppendCallback([this, coinBoost] {
            audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_COINCOLLECT, kCoinCollectVolume);
            const std::int32_t coins = BaseReward() * coinBoost;
            coinsPaid_ += coins;
            MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, coins);
        })
        .AppendInterval(kAfterPaySeconds)
        .AppendCallback([callback = std::move(tweenCallback)] {
            if (callback) callback();
        })
        .SetTarget(*this)
        .SetUpdate(true);
}

void ResultPopup::OnClickGetCoinReward() {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    auto* services = services::MasterControl::Instance();
    if (!services) return;
    auto reward = WhileShown([this] { OnBonusReward(); });
    services->ShowRewardedAd([reward = std::move(reward)](bool rewarded) {
        if (rewarded) reward();
    });
}

void ResultPopup::OnBonusReward() {
    if (bonusClaimed_ || hasLeft_) return;
    bonusClaimed_ = true;
    doSpinReward.Kill();
    isSpinning = false;
    // Read after the arrow is stopped, so what counts is its position when the reward arrives, not
    // when the button was pressed.
    const int multiplier = GetXReward();
    multiplierWon_ = multiplier;
    // The label followed the pointer up to the last frame; now it shows exactly what is paid.
    if (txtCoinRewardAds) txtCoinRewardAds->SetText(std::to_string(BaseReward() * multiplier));
    if (getCoinRewardButton) getCoinRewardButton->interactable = false;
    SetOff(closeButton.Get());
    SetOff(shareButton.Get());
    GetCoins([this] { LeaveAfterBonus(); }, multiplier);
}

void ResultPopup::LeaveAfterBonus() {
    if (hasLeft_) return;
    hasLeft_ = true;
    // The state stays Coin, but the pause goes over to the leaderboard as on the no-thanks path.
    HideContent();
    OpenLeaderboard();
}

void ResultPopup::OpenLeaderboard() {
    // Both ways out pass through here, so the coin panel borrowed in Show is given back in one
    // place.
    if (GameplayUI::instance) GameplayUI::instance->ReturnCoinPanelParent();
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowRankingPopup, true);
}

void ResultPopup::ShowSharePopup() {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowSharePopup);
}

}  // namespace game::ui
