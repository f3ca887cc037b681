#pragma once
// Stand-ins for the HUD and the popups until those screens exist: the run starts at level 1 (with
// the touch hint) as soon as the play field is up, a warning's callback runs once the warning would
// have shown for its time, and a death scores the run and takes the player home. Each is one small component, so that
// the screens replace them one by one.
#include "framework/message_listener.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace game::ui {

// Puts the creature at level 1 and shows the touch hint, as the start popup will when it closes.
class RunStartStandIn : public platform::Component {
public:
    void OnStart() override;
};

// Runs the warning panel's callback after the panel's time on screen (scaled time: a pause holds it).
class WarningPanelStandIn : public platform::Component {
public:
    static constexpr float kWarningSeconds = 2;

    void OnEnable() override;
    void OnDisable() override;
    void ShowWarningPanel(bool isBoss, framework::Callback callback);

private:
    platform::Routine RunLater(framework::Callback callback);
};

// Goes home when the lose popup would open, adding the run's kills to the leaderboard first as the
// leaderboard popup will after the result.
class DeathReturnsHomeStandIn : public platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void ShowLosePopup();
};

}  // namespace game::ui
