#pragma once
// RankingPopup: the leaderboard over the home screen or at the end of a run, answering
// "Popup.ShowRankingPopup" (bool: add the finished run's kills first). It is the data source of its
// recycling list, whose rows show every entry of its own loaded board, the player's as "You" with
// the flag the player chose.
//
// - Without an update it shows the board at the player's place, at once.
// - With one it adds the run's kills to the board (which saves it) and plays the climb on real
//   time, so it plays while the game is paused: the list starts with the old place at the top and,
//   after kClimbDelaySeconds, scrolls in kClimbSeconds to the new place, while a floating copy of
//   the player's row stays in view and the list's own row for the player is blank. The floating row
//   then shrinks onto the list's row and hides, the list's row shows, and the close button becomes
//   interactable kCloseDelaySeconds later. A run's kills count once: a second request in the same
//   run (the result popup asks when it hides and again when its coins are collected) shows the
//   board without adding them again, and a request while the climb plays is ignored. Where there is
//   no player there is no run to add, and the board is shown as it stands.
// - In the run's scene the popup holds the game's pause while open (it follows the result popup
//   on the way out of the run); closing it there closes any popup still open beneath it (so the
//   game runs again at once), stops this scene's tweens only (the notice strip of the permanent
//   scene keeps its own), asks for the home screen and allows the rating request. On the home
//   screen closing only hides it.
//
// Hooks: OnCreate subscribes and wires the close button, OnStart loads the board, OnDisable
// unsubscribes. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "leaderboard/ranking_save_load_data.h"
#include "platform/core/object_template.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "platform/ui/recycling_list.h"
#include "ui/base/popup_base.h"

namespace platform::ui {
class ScrollRect;
}  // namespace platform::ui

namespace game::ui {

class RankView;

class RankingPopup : public PopupBase, public platform::ui::IListDataSource {
public:
    static constexpr float kRowHeight = 117;
    // Heights of the floating row, in its anchored coordinates, for a new rank of 1, of 2, and any
    // other: the places the list's row for the player takes at the end of the climb.
    static constexpr float kPositionYTop1 = 485;
    static constexpr float kPositionYTop2 = 335;
    static constexpr float kPositionYOther = 185;
    // The player's row lands this many rows (spacing counted) above the bottom of the view; near the
    // end of the board, one row, since the list stops at its end anyway.
    static constexpr float kRowOffset = 3.55f;
    static constexpr float kRowOffsetNearEnd = 1.0f;
    static constexpr int kLastIndexWithFullOffset = 4996;
    static constexpr float kClimbDelaySeconds = 0.2f;
    static constexpr float kClimbSeconds = 1;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr float kFloatingRowRestScale = 1.17f;
    static constexpr float kCloseDelaySeconds = 0.2f;
    static constexpr float kRankSoundVolume = 0.8f;

    // Editor values.
    platform::Ref<platform::ui::RecyclingList> listScroller;
    std::shared_ptr<platform::ObjectTemplate> view;  // the row, carrying a RankView
    platform::Ref<platform::ui::ScrollRect> scrollRect;
    platform::Ref<RankView> userRankView;  // the floating row
    // One per game::save::Country value, by value.
    std::vector<std::shared_ptr<platform::Sprite>> flags;
    // The avatars the rows cycle through, by entry id; the player's row shows the first.
    std::vector<std::shared_ptr<platform::Sprite>> avatars;
    platform::Ref<platform::GameObject> effectConfeti;

    void ShowRankPopup(bool isUpdateRank);
    void Hide() override;
    void OnClickClose();

    // Shows the board at `lastIndex` without animation.
    void LoadData(int lastIndex);
    void UpdateNewRank(int lastIndex, int newIndex);
    void UpdateRankComplete();
    void DisableScroll();
    static float GetOffsetY(int index);
    static float GetPositionY(int index);
    // Fills the player's row in view again, for a new choice of flag to show at once.
    void RefreshPlayerRow();

    // State for tests and the bot.
    bool isClimbing() const { return updateNewRank; }
    int playerIndex() const { return indexTo; }
    const leaderboard::RankingSaveLoadData* board() const {
        return rankingSaveLoadData ? &*rankingSaveLoadData : nullptr;
    }

    int GetRowCount(platform::ui::RecyclingList& list) override;
    float GetRowHeight(platform::ui::RecyclingList& list, int dataIndex) override;
    platform::ui::ListRowView* GetRowView(platform::ui::RecyclingList& list, int dataIndex) override;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    leaderboard::RankingSaveLoadData& Board();
    bool InRunScene() const;
    // The list's row now showing the player's place, if it is in view.
    RankView* PlayerRow() const;
    void FillAsPlayer(RankView& row, int index) const;
    void SetCloseInteractable(bool interactable);
    void SettleClimb();
    void StopClimb();

    std::optional<leaderboard::RankingSaveLoadData> rankingSaveLoadData;
    int indexTo = -1;
    bool updateNewRank = false;
    // The finished run's kills have been added to the board.
    bool runScored = false;
    platform::TweenHandle climb;
};

}  // namespace game::ui
