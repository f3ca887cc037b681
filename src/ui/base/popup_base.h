#pragma once
// PopupBase: the base of every modal popup. A popup counts as shown while its `parent` (the visible
// content) is active; the component itself stays enabled while hidden, so the bus subscriptions a
// concrete popup makes when created last until its scene unloads.
//
// - Show() activates `parent` and freezes the creature's drag; Hide() sets the game state back to
//   None, deactivates `parent` and gives the creature its drag back. Overrides call the base first.
// - A popup that opens while another is up opens above it: Show moves the popup's root to the end
//   of its siblings, so the popup opened last is the one drawn on top and hit first, and the keys
//   (Esc for the one on top, Enter for its default button) act on the popup the player sees. The
//   settings asked for in the moment between a death and its lose popup are thus covered by that
//   popup when it comes, and show again once it goes.
// - Pausing: a popup that sets `pausesGame` pauses the game on Show and holds the pause until it
//   hides or its scene goes. Several pausing popups may be open at once (the settings, then a
//   level-up; a level-up still open while the lose popup opens): the game resumes only when the
//   last holder lets go, so one closing never unpauses the game under another. Concrete popups
//   never call GameManager::Pause or UnPause themselves. The popups that follow a pausing one on
//   the way out of a run (the result, then the leaderboard) hold the pause as well: the one leaving
//   lets go and the next takes hold in the same call, before any frame runs on scaled time.
// - The no-thanks delay and the effect rotation run on real time, so they play while paused. Every
//   Show cancels the delay of an earlier opening, so a reopened popup never shows it early.
// - The shown popups are kept in the order they opened (a popup shown again moves to the top), so
//   the keyboard's back key closes the one on top without searching the scene.
// - WhileShown wraps a callback that may arrive late (an advertisement's reward): it runs only if
//   the popup still exists and is still in the opening that made the callback.
//
// Hooks: OnDisable releases the pause and cancels the delay; overrides call the base. Main thread only.
#include <cstdint>
#include <functional>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace platform::ui {
class Button;
}  // namespace platform::ui

namespace game::ui {

class PopupBase : public platform::Component {
public:
    static constexpr float kNoThanksDelaySeconds = 2;
    static constexpr float kEffectTurnSeconds = 2;

    // Whether the creature follows the drag. The run's scene installs it for its player; while none
    // is installed (no player: the home screen) Show and Hide skip that step.
    using PlayerMovementSwitch = std::function<void(bool canMove)>;
    static void SetPlayerMovementSwitch(PlayerMovementSwitch movementSwitch);

    // Pausing popups open now.
    static int pauseHolderCount();
    // The shown popup opened last, which is the one drawn on top, or none.
    static PopupBase* TopShown();
    // The run is over: every popup still open beneath the last one closes through the base Hide
    // (none of their own ways out runs), so that none holds the pause or shows through what follows.
    static void HideEveryShown();

    virtual void Show();
    virtual void Hide();
    bool IsShown() const;
    // Presses `closeButton` as a click would, if it is there and can be pressed now (a no-thanks
    // button waiting out its delay cannot); whether it was pressed.
    bool PressCloseButton();

    // Hides `closeButton` at once and shows it again after kNoThanksDelaySeconds of real time.
    virtual void DelayToShowNoThanksButton();
    // Turns `effect` endlessly, a full turn every kEffectTurnSeconds of real time. Calling it again
    // (at every Show) restarts the turn instead of stacking another.
    virtual void EffectRotation(platform::GameObject& effect);

    // `action`, made to do nothing once this popup is destroyed, hidden or opened again.
    std::function<void()> WhileShown(std::function<void()> action);

    void OnDisable() override;

    // Scene descriptions wire the parts before the popup comes alive. `root` is what Show brings to
    // the top of its siblings (the popup's own object when none); `closeButton` may be none for a
    // popup without one.
    void SetParts(platform::GameObject& content, platform::GameObject* popupRoot,
                  platform::ui::Button* close);

    // Tests only (through the reset registry): forgets the switch, the holders and the shown popups.
    static void ResetForTests();

protected:
    // Hide without touching the game state: for a popup that hands over to the next one while its
    // state stands. It still lets go of the pause it holds.
    void HideContent();

    platform::Ref<platform::GameObject> parent;
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::ui::Button> closeButton;
    // Set by the popups that pause the game while open.
    bool pausesGame = false;

private:
    void HoldPause();
    void ReleasePause();
    static void SetPlayerCanMove(bool canMove);
    void LeaveShownOrder();

    bool holdsPause_ = false;
    std::uint64_t opening_ = 0;  // counts the Shows, to tell a late callback's opening from this one
    platform::TweenHandle noThanksDelay_;
};

}  // namespace game::ui
