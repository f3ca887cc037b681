#include "ui/hud/gameplay_ui.h"

#include <fmt/format.h>

#include <iterator>
#include <utility>

#include "audio/music_manager.h"
#include "framework/game_manager.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/time/time.h"
#include "platform/tween/tween_text.h"
#include "platform/tween/tween_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_tweens.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/player/player.h"
#include "rules/game_constant.h"
#include "save/player_save_load_data.h"
#include "services/master_control.h"
#include "services/tracking.h"
#include "ui/base/button_sound.h"
#include "ui/base/popup_base.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;
using platform::Ease;
using platform::GameObject;
using platform::Sequence;
using rules::BoosterType;
namespace Tweens = platform::Tweens;
namespace UITweens = platform::ui::Tweens;

// A player at level 7 calls up a boss of level 12.
constexpr int kBossLevelsAbovePlayer = 5;

void SetActive(const platform::Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetFill(const platform::Ref<platform::ui::UIImage>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

}  // namespace

// The amount sent along when a booster is claimed from its button; the types not listed here send
// 0.
int GameplayUI::BoosterButtonValue(BoosterType boosterType) {
    switch (boosterType) {
        case BoosterType::ShieldBooster:
        case BoosterType::ExpBooster:
        case BoosterType::Chest:
            return playfield::Player::kDefaultItemValue;
        default:
            return 0;
    }
}

void GameplayUI::OnCreate() {
    UIBase::OnCreate();
    instance.Publish(*this);
    if (pauseButton)
        OnClickWithSound(*pauseButton,
                         [] { MessageSystem::TriggerEvent(MessageKey::Popup::ShowSettingPopup); });
}

void GameplayUI::OnApplicationPause(bool paused) {
    const auto* manager = framework::GameManager::Instance();
    const bool playing = manager && manager->state == framework::GameState::None &&
                         PopupBase::pauseHolderCount() == 0 && platform::Time::timeScale() > 0;
    if (paused && playing) MessageSystem::TriggerEvent(MessageKey::Popup::ShowSettingPopup);
}

void GameplayUI::OnStart() {
    UIBase::OnStart();
    // Subscribed before the popup is asked for, so a message raised while it opens already finds
    // its handler.
    Subscribe(true);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowLevelStartPopup);
    // A booster with a button needs an entry both here and in BoosterButton; without this one its
    // button shows but a click does nothing.
    for (BoosterType type : {BoosterType::Boom, BoosterType::ExpBooster, BoosterType::LifeBooster,
                             BoosterType::MaxLevelBooster, BoosterType::ShieldBooster, BoosterType::Chest}) {
        // The listener holds a reference it can test, not a bare pointer, so a click after the HUD
        // is gone does nothing.
        if (platform::ui::Button* button = BoosterButton(type))
            button->onClick.AddListener([self = RefAs<GameplayUI>(), type] {
                if (self) self->InitBoosterButton(type);
            });
    }
    if (audio::MusicManager::instance) audio::MusicManager::instance->SetVolume(kMusicVolume);
    // The opening balance is set at once; later changes count up from the balance before them.
    if (txtCoin)
        txtCoin->SetText(platform::TweenText::FormatThousands(save::PlayerSaveLoadData().GetCoins()));
}

void GameplayUI::OnDisable() {
    Subscribe(false);
}

void GameplayUI::OnDestroy() {
    instance.Withdraw(*this);
}

void GameplayUI::Subscribe(bool subscribe) {
    if (subscribe == subscribed_) return;
    subscribed_ = subscribe;
    const auto apply = [subscribe](const auto& event, const auto& listener) {
        if (subscribe)
            MessageSystem::StartListening(event, listener);
        else
            MessageSystem::StopListening(event, listener);
    };
    apply(MessageKey::Player::PlayerUpdateExp, Listener::Of(this, &GameplayUI::UpdatePlayerCollectExp));
    apply(MessageKey::ProgressBooster::ShowOrUpdateComboProgress,
          Listener::Of(this, &GameplayUI::InitOrUpdateComboProgress));
    apply(MessageKey::ProgressBooster::ShowShieldProgress, Listener::Of(this, &GameplayUI::InitShield));
    apply(MessageKey::ProgressBooster::ShowLevelMaxProgress, Listener::Of(this, &GameplayUI::InitMaxLevel));
    apply(MessageKey::ProgressBooster::ShowButtonBooster, Listener::Of(this, &GameplayUI::ShowButtonBooster));
    apply(MessageKey::Player::PlayerUpdateCoin, Listener::Of(this, &GameplayUI::UpdateCoinText));
    apply(MessageKey::GameUI::UpdateAvatarIcon, Listener::Of(this, &GameplayUI::UpdateIconAvatarPlayer));
    apply(MessageKey::GameUI::ShowWarningPanel, Listener::Of(this, &GameplayUI::ShowWarning));
}

// ---- Experience ----

void GameplayUI::UpdatePlayerCollectExp(std::int32_t gained, std::int32_t maxCurrentExp,
                                        std::int32_t maxExpUpdate) {
    LE_ASSERT_MAIN_THREAD();
    if (maxCurrentExp <= 0 || maxExpUpdate <= 0) {
        platform::LogWarning("experience requirements must be positive, got {} and {}", maxCurrentExp,
                             maxExpUpdate);
        return;
    }
    if (txtCurrentExp) {
        expCounter_.Kill();
        expCounter_ = UITweens::Counter(*txtCurrentExp, currentExp, std::int64_t{currentExp} + gained,
                                        kExpCounterSeconds);
    }
    currentExp += gained;

    maxExp = maxCurrentExp;
    exp += gained;
    float fill = static_cast<float>(exp) / static_cast<float>(maxCurrentExp);
    if (exp >= maxCurrentExp) {
        exp -= maxCurrentExp;
        fill = 1;
    }
    if (!levelFill) return;
    Sequence::Create()
        .Append(UITweens::FillAmount(*levelFill, fill, kExpFillSeconds))
        .AppendCallback([this, fill, maxExpUpdate] {
            if (fill < 1) return;
            levelFill->SetFillAmount(static_cast<float>(exp) / static_cast<float>(maxExpUpdate));
            MessageSystem::TriggerEvent(MessageKey::Popup::ShowLevelUpPopup);
        })
        .SetTarget(RefAs<GameplayUI>())
        .SetUpdate(true);
}

// ---- Coins ----

void GameplayUI::UpdateCoinText(std::int32_t boostCoin) {
    LE_ASSERT_MAIN_THREAD();
    save::PlayerSaveLoadData balance;
    const std::int32_t before = balance.GetCoins();
    balance.UpdateCoin(boostCoin);
    if (!txtCoin) return;
    // A change during the count of an earlier one counts on from where that one would have ended.
    coinCounter_.Kill();
    coinCounter_ =
        UITweens::Counter(*txtCoin, before, balance.GetCoins(), kCoinCounterSeconds).SetUpdate(true);
}

void GameplayUI::SetNewParentCoinPanel(platform::Transform& newParent) {
    LE_ASSERT_MAIN_THREAD();
    if (coins) coins->SetParent(&newParent.gameObject(), true);
}

void GameplayUI::ReturnCoinPanelParent() {
    LE_ASSERT_MAIN_THREAD();
    if (coins && coinParent) coins->SetParent(coinParent.Get(), true);
}

void GameplayUI::ActiveCurrentCointPanel(bool active) {
    LE_ASSERT_MAIN_THREAD();
    SetActive(coins, active);
}

// ---- Avatars ----

void GameplayUI::UpdateIconAvatarPlayer(std::int32_t levelPlayer) {
    LE_ASSERT_MAIN_THREAD();
    if (currentPlayerLevelIcon)
        currentPlayerLevelIcon->sprite = rules::GameConstant::GetAvatarPlayer(levelPlayer);
    if (nextPlayerLevelIcon)
        nextPlayerLevelIcon->sprite = rules::GameConstant::GetAvatarPlayer(levelPlayer + 1);
}

// ---- Gauges ----

void GameplayUI::InitOrUpdateComboProgress(std::int32_t value) {
    LE_ASSERT_MAIN_THREAD();
    if (hit <= 0) SetActive(comboProgress, true);
    hit += value;
    if (hit > besterHit) besterHit = hit;
    if (txtCombo) {
        comboText_.clear();
        fmt::format_to(std::back_inserter(comboText_), kComboFormat, hit);
        txtCombo->SetText(comboText_);
        platform::Transform& pop = txtCombo->transform();
        updateComboText.Kill();
        updateComboText = Sequence::Create()
                              .Append(Tweens::Scale(pop, kComboPopScale, kComboPopUpSeconds))
                              .Append(Tweens::Scale(pop, 1, kComboPopDownSeconds));
    }
    countDownComboProgress.Kill();
    SetFill(comboFill, 1);
    if (!comboFill) return;
    countDownComboProgress = Sequence::Create()
                                 .Append(UITweens::FillAmount(*comboFill, 0, kComboSeconds))
                                 .AppendCallback([this] {
                                     hit = 0;
                                     SetActive(comboProgress, false);
                                     SetFill(comboFill, 0);
                                 })
                                 .SetTarget(RefAs<GameplayUI>());
}

// A hidden gauge simply appears; one already on screen pops, to show that its time was renewed.
void GameplayUI::ShowOrPopGauge(GameObject& gauge) {
    if (!gauge.activeSelf()) {
        gauge.SetActive(true);
        return;
    }
    platform::Transform& pop = gauge.transform();
    // Stopped through the transform, as the gauges share this method and keep no handle for the
    // pop.
    platform::TweenManager::Kill(pop);
    Sequence::Create()
        .Append(Tweens::Scale(pop, kGaugePopScale, kGaugePopSeconds))
        .Append(Tweens::Scale(pop, 1, kGaugePopSeconds));
}

void GameplayUI::InitShield(float timeCountDown) {
    LE_ASSERT_MAIN_THREAD();
    countDownShied.Kill();
    SetFill(shieldFill, 1);
    if (shieldProgress) ShowOrPopGauge(*shieldProgress);
    if (!shieldFill) return;
    countDownShied = Sequence::Create()
                         .Append(UITweens::FillAmount(*shieldFill, 0, timeCountDown).SetEase(Ease::Linear))
                         .AppendCallback([this] {
                             SetActive(shieldProgress, false);
                             SetFill(shieldFill, 1);
                         })
                         .SetTarget(RefAs<GameplayUI>());
}

void GameplayUI::InitMaxLevel() {
    LE_ASSERT_MAIN_THREAD();
    if (maxLevelProgress) ShowOrPopGauge(*maxLevelProgress);
    countDownMaxLevel.Kill();
    SetFill(maxLevelFill, 1);
    if (!maxLevelFill) return;
    countDownMaxLevel =
        Sequence::Create()
            .Append(UITweens::FillAmount(*maxLevelFill, 0, kMaxLevelSeconds).SetEase(Ease::Linear))
            .AppendCallback([this] {
                SetActive(maxLevelProgress, false);
                SetFill(maxLevelFill, 1);
            })
            .SetTarget(RefAs<GameplayUI>());
}

// ---- Missed boosters ----

platform::ui::Button* GameplayUI::BoosterButton(BoosterType boosterType) const {
    switch (boosterType) {
        case BoosterType::LifeBooster:
            return boostLifeButton.Get();
        case BoosterType::ShieldBooster:
            return boostShieldButton.Get();
        case BoosterType::ExpBooster:
            return boostExpButton.Get();
        case BoosterType::Boom:
            return boomButton.Get();
        case BoosterType::MaxLevelBooster:
            return boostLevelMaxButton.Get();
        case BoosterType::Chest:
            return chestButton.Get();
        default:
            return nullptr;
    }
}

void GameplayUI::ShowButtonBooster(BoosterType boosterType) {
    LE_ASSERT_MAIN_THREAD();
    platform::ui::Button* button = BoosterButton(boosterType);
    if (button && !button->gameObject().activeSelf()) button->gameObject().SetActive(true);
}

void GameplayUI::InitBoosterButton(BoosterType boosterType) {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    auto* services = services::MasterControl::Instance();
    if (!services) {
        platform::LogWarning("no advertisement service to claim a {} from its button",
                             rules::ToString(boosterType));
        return;
    }
    services->ShowRewardedAd([self = RefAs<GameplayUI>(), boosterType](bool rewarded) {
        if (rewarded && self) self->OnReward(boosterType);
    });
}

void GameplayUI::OnReward(BoosterType boosterType) {
    LE_ASSERT_MAIN_THREAD();
    services::Tracking::SendRewardAdsBooster(boosterType, true);
    platform::ui::Button* button = BoosterButton(boosterType);
    if (!button) return;
    button->gameObject().SetActive(false);
    MessageSystem::TriggerEvent(MessageKey::Player::PlayerClickUseBooster, boosterType,
                                std::int32_t{BoosterButtonValue(boosterType)});
}

// ---- Flash and warning ----

void GameplayUI::ShowHitEffect() {
    LE_ASSERT_MAIN_THREAD();
    if (!effectHitAndDanger) return;
    GameObject& flash = *effectHitAndDanger;
    Sequence::Create()
        .AppendCallback([&flash] { flash.SetActive(true); })
        .AppendInterval(kHitFlashSeconds)
        .AppendCallback([&flash] { flash.SetActive(false); })
        .SetTarget(flash);
}

// One round is off, wait, on, wait: two kBlinkSeconds. The sequence runs without further calls,
// and ShowWarning drops the returned value.
Sequence GameplayUI::LoopEnableImage(GameObject& blinking) {
    return Sequence::Create()
        .AppendCallback([&blinking] { blinking.SetActive(false); })
        .AppendInterval(kBlinkSeconds)
        .AppendCallback([&blinking] { blinking.SetActive(true); })
        .AppendInterval(kBlinkSeconds)
        .SetLoops(kBlinkLoops, platform::LoopType::Yoyo)
        .SetTarget(blinking);
}

void GameplayUI::ShowWarning(bool isBoss, framework::Callback callback) {
    LE_ASSERT_MAIN_THREAD();
    SetActive(warningPanel, true);
    if (title) title->SetText(isBoss ? kBossWarning : kWaveWarning);
    SetActive(bossIconWarning, isBoss);
    SetActive(waveIconWarning, !isBoss);
    const platform::Ref<GameObject> icon = isBoss ? bossIconWarning : waveIconWarning;
    Sequence::Create()
        .AppendCallback([this, icon] {
            for (GameObject* blinking :
                 {icon.Get(), effectHitAndDanger.Get(), title ? &title->gameObject() : nullptr})
                if (blinking) LoopEnableImage(*blinking);
        })
        .AppendInterval(kWarningSeconds)
        .AppendCallback([this, callback = std::move(callback)] {
            SetActive(warningPanel, false);
            SetActive(effectHitAndDanger, false);
            if (callback) callback();
        })
        .SetTarget(RefAs<GameplayUI>());
}

// ---- Debug ----

void GameplayUI::TestLevelUpPlayer() {
    auto* player = playfield::Player::instance.Get();
    // The level comes from the player, so there is nothing to raise without one.
    if (!player) return;
    level = player->Level() + 1;
    player->InitPlayer(level);
}

void GameplayUI::Boss() {
    // The message reaches ShowWarning, which runs the callback after the warning. Player and
    // director are looked up only then, as either may be gone by that time, and the boss is set
    // from the level the player has reached by then.
    MessageSystem::TriggerEvent(MessageKey::GameUI::ShowWarningPanel, true, framework::Callback{[] {
                                    auto* player = playfield::Player::instance.Get();
                                    auto* director = playfield::GameplayController::instance.Get();
                                    if (player && director)
                                        director->GeneralBoss(player->Level() + kBossLevelsAbovePlayer);
                                }});
}

}  // namespace game::ui
