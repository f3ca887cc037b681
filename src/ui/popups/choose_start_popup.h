#pragma once
// ChooseStartPopup: the start options, opened by the HUD when a run's scene comes up
// ("Popup.ShowLevelStartPopup"). It pauses the game and offers a head start at a level drawn once
// per scene from GameConstant::levelStartAds, for a rewarded advertisement; no thanks (shown after
// the base's delay) starts at level 1. Either way Hide starts the creature at the chosen level,
// lets the game run, shows the touch hint if it was never completed and plays the start sound.
//
// The advertisement's reward may come late: it starts the run only while this opening of the
// popup is still shown, so a reward that arrives after no thanks does nothing.
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "ui/base/popup_base.h"

namespace platform::ui {
class Button;
class SkeletonGraphic;
class UIText;
}  // namespace platform::ui

namespace game::ui {

class ChooseStartPopup : public PopupBase {
public:
    static constexpr float kNoThanksVolume = 0.8f;
    static constexpr float kStartGameVolume = 1;
    static constexpr int kFirstLevel = 1;

    // ---- Editor values (and the base's parts) ----
    platform::Ref<platform::ui::Button> tryButton;
    platform::Ref<platform::GameObject> effect;
    platform::Ref<platform::ui::UIText> txtlevel;
    platform::Ref<platform::ui::SkeletonGraphic> avatarCharacter;

    ChooseStartPopup() { pausesGame = true; }

    // The starting level in display numbering: the offer until a choice is made.
    int level = kFirstLevel;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override;

    void OnClickTry();
    void OnClickHide();

private:
    void DrawOffer();
};

}  // namespace game::ui
