#pragma once
// LosePopup: opens when the creature dies and offers to continue the run by a rewarded
// advertisement, at every death of a run. It pauses the game, borrows the HUD's coin panel and
// shows the creature's death on its portrait.
//
// - The continue (OnReward) revives the creature where it stands and hands the pause back; no
//   result follows. Declining (the no-thanks button, shown after 2 s of real time, or
//   "Popup.HideLosePopup") hides the popup and opens the result popup, which takes over the pause
//   in the same call, so no frame of play runs between the two.
// - The two ways out are exclusive: a reward that arrives after the player declined (or after the
//   popup was opened again for a later death) does nothing, so it never revives the creature under
//   the result popup; a decline while the popup is not open does nothing either.
//
// Wiring: SetParts (the content, the root, the no-thanks button), `continueButton` and
// `avatarCharacter` are editor values, set before the popup comes alive. Main thread only.
#include "platform/core/ref.h"
#include "ui/base/popup_base.h"

namespace platform::ui {
class SkeletonGraphic;
}  // namespace platform::ui

namespace game::ui {

class LosePopup : public PopupBase {
public:
    static constexpr float kNoThanksVolume = 0.5f;
    static constexpr float kLoseVolume = 1;

    LosePopup() { pausesGame = true; }

    platform::Ref<platform::ui::Button> continueButton;
    platform::Ref<platform::ui::SkeletonGraphic> avatarCharacter;

    void OnCreate() override;
    void OnDisable() override;

    void Show() override;
    // Declining: the result popup follows.
    void Hide() override;
    void OnClickContinue();
    // The continue, once the advertisement's reward arrived.
    void OnReward();
};

}  // namespace game::ui
