#pragma once
// LevelUpPopup: the upgrade choice that opens each time the HUD's experience bar fills. It pauses
// the game (held through the base, see popup_base.h), borrows the HUD's coin panel and offers two
// upgrades drawn from the level table next to the player's new level: one paid with coins
// (`optionCoins`) and one by a rewarded advertisement (`optionAds`). "No thanks" appears after two
// seconds of real time. From display level 6 on it asks for the rating prompt, at most once per run
// of the application and only once a finished run has been left for the home screen.
//
// A draw that yields no offer leaves both cards unbuyable (and says so in the log), so the player can
// only decline. Shown by "Popup.ShowLevelUpPopup", hidden by "Popup.HideLevelUpPopup" (a card taking
// its offer) or the no-thanks button. Hooks: OnCreate subscribes, OnDisable unsubscribes and lets go
// of the pause. Main thread only.
#include <optional>

#include "platform/core/ref.h"
#include "rules/game_level_datas.h"
#include "ui/base/popup_base.h"

namespace game::ui {

class LevelUpOptionView;

class LevelUpPopup : public PopupBase {
public:
    static constexpr float kWinVolume = 0.8f;
    static constexpr float kNoThanksVolume = 0.5f;
    // The rating prompt may be asked for from this 0-based level on (display level 6).
    static constexpr int kRatingFromLevel = 5;

    // ---- Editor values ----
    platform::Ref<LevelUpOptionView> optionCoins;
    platform::Ref<LevelUpOptionView> optionAds;

    LevelUpPopup() { pausesGame = true; }

    void Show() override;
    void Hide() override;
    // The coins offer and the advertisement offer for the player's next level, from one draw; none
    // when the table gives none (or there is no player or table to draw for).
    std::optional<rules::GameLevelDatas::UpgradeOffers> GetUpgradeSelectRate() const;

    void OnCreate() override;
    void OnDisable() override;

private:
    void AskForRatingWhenDue(int level) const;
    void InitOffers(int level);

    bool borrowsCoinPanel_ = false;
};

}  // namespace game::ui
