#include "ui/popups/level_up_option_view.h"

#include <cstdint>
#include <string>

#include "audio/sound_manager.h"
#include "framework/load_resource_controller.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/tween/tween_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "playfield/player/player.h"
#include "save/player_save_load_data.h"
#include "services/master_control.h"
#include "ui/base/button_sound.h"
#include "ui/base/popup_base.h"
#include "ui/popups/creature_portrait.h"

namespace game::ui {
namespace {
using framework::MessageKey;
using framework::MessageSystem;
using rules::BoosterType;

constexpr const char* kNoOfferText = "-";

std::string LevelText(int displayLevel) {
    return "lv" + std::to_string(displayLevel);
}

// Relies on the order of the enumerators: whatever lies from LifeBooster to Chest counts, so a
// booster added outside that span would be shown on the card but not applied by OnReward.
bool IsBooster(BoosterType type) {
    return type >= BoosterType::LifeBooster && type <= BoosterType::Chest;
}

}  // namespace

void LevelUpOptionView::SetOwner(PopupBase& popup) {
    LE_ASSERT_MAIN_THREAD();
    owner_ = popup.RefAs<PopupBase>();
}

void LevelUpOptionView::Init(int levelCurrent, int levelBreakThrough, int price, BoosterType boosterType,
                             LevelUpOption option) {
    // The parameters hide members of the same name, so `this->` is needed. The fields are stored
    // before the drawing below because ShowBooster reads `boosterType` from the card.
    this->option = option;
    this->levelBreakThrough = levelBreakThrough;
    this->price = price;
    this->boosterType = boosterType;

    if (txtCurrentLevel) txtCurrentLevel->SetText(LevelText(levelCurrent));
    if (txtBreakThroughLevel) txtBreakThroughLevel->SetText(LevelText(levelBreakThrough));
    if (txtPrice) txtPrice->SetText(std::to_string(price));
    ShowPreview(levelBreakThrough);
    ShowBooster();
    SetBuyable(true);
}

void LevelUpOptionView::ClearOffer(int levelCurrent) {
    LE_ASSERT_MAIN_THREAD();
    option = LevelUpOption::None;
    levelBreakThrough = 0;
    price = 0;
    boosterType = BoosterType::None;

    if (txtCurrentLevel) txtCurrentLevel->SetText(LevelText(levelCurrent));
    if (txtBreakThroughLevel) txtBreakThroughLevel->SetText(kNoOfferText);
    if (txtPrice) txtPrice->SetText(kNoOfferText);
    ShowPreview(levelCurrent);
    ShowBooster();
    SetBuyable(false);
}

void LevelUpOptionView::Buy() {
    LE_ASSERT_MAIN_THREAD();
    PlayButtonSound();
    switch (option) {
        case LevelUpOption::Ads: {
            auto* facade = services::MasterControl::Instance();
            LE_ASSERT(owner_, "a card is made by its popup, which sets itself as the owner");
            if (!facade || !owner_) {
                platform::LogWarning("{}: no advertisement facade or popup, the offer is not taken",
                                     DebugName());
                return;
            }
            facade->ShowRewardedAd([reward = owner_->WhileShown([view = RefAs<LevelUpOptionView>()] {
                if (view) view->OnReward();
            })](bool) { reward(); });
            return;
        }
        case LevelUpOption::Coins: {
            if (save::PlayerSaveLoadData().GetCoins() < price) {
                MessageSystem::TriggerEvent(MessageKey::Popup::ShowBottomNotifyPopup,
                                            std::string(kNotEnoughCoinNotice));
                return;
            }
            audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_COINCOLLECT, kCoinSoundVolume);
            MessageSystem::TriggerEvent(MessageKey::Player::PlayerUpdateCoin, std::int32_t{-price});
            OnReward();
            return;
        }
        case LevelUpOption::None:
            return;
    }
}

void LevelUpOptionView::OnReward() {
    LE_ASSERT_MAIN_THREAD();
    MessageSystem::TriggerEvent(MessageKey::Popup::HideLevelUpPopup);
    if (IsBooster(boosterType))
        MessageSystem::TriggerEvent(MessageKey::Player::PlayerClickUseBooster, boosterType,
                                    std::int32_t{kBoosterValue});
    if (auto* player = playfield::Player::instance.Get()) player->InitPlayer(levelBreakThrough - 1);
}

void LevelUpOptionView::EffectRotation() {
    if (effect && owner_) owner_->EffectRotation(*effect);
}

void LevelUpOptionView::BoosterIconRotation() {
    // Killed before the icon is tested, so an earlier wobble ends even when there is no icon to
    // start a new one on.
    boosterItemSequence.Kill();
    if (!boosterIcon) return;
    platform::Transform& icon = boosterIcon->transform();
    // A wobble killed halfway leaves the icon tilted, and the new one should begin upright.
    icon.SetRotation(0);
    const auto step = [&icon](float degrees) {
        return platform::Tweens::Rotate(icon, degrees, kWobbleStepSeconds).SetEase(platform::Ease::Linear);
    };
    // One pass swings to -5, then 5, then back to 0 degrees in three steps of 0.25 s. Yoyo plays
    // the next pass backwards, and since a pass starts and ends at 0 the icon doesn't jump. The
    // loop has no end of its own, so OnDisable has to kill it.
    boosterItemSequence = platform::Sequence::Create()
                              .Append(step(-kWobbleDegrees))
                              .Append(step(kWobbleDegrees))
                              .Append(step(0))
                              .SetDelay(kWobbleDelaySeconds)
                              .SetLoops(-1, platform::LoopType::Yoyo)
                              .SetUpdate(true);
}

void LevelUpOptionView::OnStart() {
    EffectRotation();
    if (buyButton) buyButton->onClick.AddListener([this] { Buy(); });
}

void LevelUpOptionView::OnEnable() {
    BoosterIconRotation();
}

void LevelUpOptionView::OnDisable() {
    boosterItemSequence.Kill();
}

void LevelUpOptionView::ShowPreview(int displayLevel) {
    if (avatarCharacter && displayLevel >= 1)
        ShowCreaturePortrait(*avatarCharacter, displayLevel - 1, "idle", true);
}

void LevelUpOptionView::ShowBooster() {
    const bool shown = boosterType != BoosterType::None;
    if (boosterIcon) boosterIcon->gameObject().SetActive(shown);
    if (effectItem) effectItem->SetActive(shown);
    if (!boosterIcon) return;
    // The lookup also runs for None, when the icon is already hidden. If it yields no sprite, the
    // box keeps its last size.
    boosterIcon->sprite = framework::LoadResourceController::GetIconBooster(boosterType);
    if (boosterIcon->sprite && boosterRect) {
        const platform::Rect pixels = boosterIcon->sprite->pixelRect();
        boosterRect->SetSizeWithCurrentAnchors({pixels.width, pixels.height});
    }
}

void LevelUpOptionView::SetBuyable(bool buyable) {
    if (buyButton) buyButton->interactable = buyable;
}

}  // namespace game::ui
