#pragma once
// LevelUpOptionView: one card of the level-up choice. Init shows an offer (the current and the
// offered level, the price, the booster that comes with it, a preview of the offered evolution);
// Buy takes it, paid with coins or by a rewarded advertisement as the card's `option` says, and
// OnReward hides the popup, applies the booster and puts the creature at the offered level, in that
// order, so that the popup is gone and the game runs again when the level changes.
//
// A card without an offer (ClearOffer, when the level table gave none) cannot be bought: a card
// keeping the previous opening's offer could otherwise be taken, a coin offer even lowering the level.
// A rewarded advertisement's reward reaches the card only while the popup that asked for it is still
// shown in the same opening (the owner's WhileShown); otherwise it does nothing.
//
// Hooks: OnStart (first enabled) starts the endless turn of `effect` and wires the buy button;
// OnEnable restarts the booster icon's wobble; OnDisable stops it. The animations run on real time,
// since the popup is open while the game is paused. Main thread only.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween_sequence.h"
#include "rules/booster_type.h"
#include "ui/popups/level_up_option.h"

namespace platform::ui {
class Button;
class RectTransform;
class SkeletonGraphic;
class UIImage;
class UIText;
}  // namespace platform::ui

namespace game::ui {

class PopupBase;

class LevelUpOptionView : public platform::Component {
public:
    static constexpr float kEffectTurnSeconds = 2;
    static constexpr float kWobbleDelaySeconds = 0.5f;
    static constexpr float kWobbleStepSeconds = 0.25f;
    static constexpr float kWobbleDegrees = 5;
    static constexpr float kCoinSoundVolume = 0.5f;
    // The value handed with the offer's booster: seconds of a shield, per cent of experience.
    static constexpr int kBoosterValue = 10;
    static constexpr const char* kNotEnoughCoinNotice = "Not enough coin";

    // ---- Editor values ----
    platform::Ref<platform::GameObject> effect;  // turns endlessly behind the card
    platform::Ref<platform::ui::UIText> txtCurrentLevel;
    platform::Ref<platform::ui::UIText> txtBreakThroughLevel;
    platform::Ref<platform::ui::UIText> txtPrice;  // may be none (the advertisement's card)
    platform::Ref<platform::ui::UIImage> boosterIcon;
    platform::Ref<platform::ui::RectTransform> boosterRect;  // sized to the icon's sprite
    platform::Ref<platform::GameObject> effectItem;          // shown with the booster icon
    platform::Ref<platform::ui::SkeletonGraphic> avatarCharacter;
    platform::Ref<platform::ui::Button> buyButton;

    // ---- The offer ----
    LevelUpOption option = LevelUpOption::None;
    int levelBreakThrough = 0;  // display level
    int price = 0;
    rules::BoosterType boosterType = rules::BoosterType::None;
    platform::Sequence boosterItemSequence;

    // The popup whose opening a late reward must still be in; set by that popup when it is created.
    void SetOwner(PopupBase& popup);

    // Shows the offer (display levels) and makes the card buyable.
    void Init(int levelCurrent, int levelBreakThrough, int price, rules::BoosterType boosterType,
              LevelUpOption option);
    // Shows no offer: the card cannot be bought until the next Init.
    void ClearOffer(int levelCurrent);
    void Buy();
    void OnReward();

    virtual void EffectRotation();
    virtual void BoosterIconRotation();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The offered evolution (display level) idling in the portrait.
    void ShowPreview(int displayLevel);
    void ShowBooster();
    void SetBuyable(bool buyable);

    platform::Ref<PopupBase> owner_;
};

}  // namespace game::ui
