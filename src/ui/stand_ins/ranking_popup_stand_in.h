#pragma once
// RankingPopupStandIn: stands in for the leaderboard popup at a run's end until that popup exists.
// On "Popup.ShowRankingPopup" it adds the run's kills to the player's score, at most once however
// often it is asked, and takes the player home. It holds the game's pause like the popups before
// it, so the run stays frozen until the scene goes.
#include "ui/base/popup_base.h"

namespace game::ui {

class RankingPopupStandIn : public PopupBase {
public:
    RankingPopupStandIn() { pausesGame = true; }

    void OnCreate() override;
    void OnDisable() override;
    void ShowRankPopup(bool isUpdateRank);

private:
    bool scored_ = false;
};

}  // namespace game::ui
