#include "ui/leaderboard/ranking_popup.h"

#include <cstddef>
#include <string>
#include <utility>

#include "audio/sound_manager.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "platform/core/assert.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/tween/tween_sequence.h"
#include "platform/tween/tween_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "playfield/player/player.h"
#include "save/player_country_data.h"
#include "ui/base/button_sound.h"
#include "ui/leaderboard/rank_view.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;
using platform::ui::ListJumpDirection;
using platform::ui::ListMovement;

// An index past the end gives null instead of reading outside the list, so a country without a
// flag shows no sprite.
template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, std::size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

// Corners 0 and 2 are diagonal opposites, so their midpoint is the centre whatever the pivot. This
// lets two rows laid out differently be lined up.
platform::Vector3 WorldCentre(const RankView& row) {
    const auto corners = platform::ui::RectTransform::Of(row.gameObject()).GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void RankingPopup::OnCreate() {
    MessageSystem::StartListening(MessageKey::Popup::ShowRankingPopup,
                                  Listener::Of(this, &RankingPopup::ShowRankPopup));
    if (closeButton) OnClickWithSound(*closeButton, [this] { OnClickClose(); });
    pausesGame = InRunScene();
}

void RankingPopup::OnStart() {
    Board();
}

void RankingPopup::OnDisable() {
    MessageSystem::StopListening(MessageKey::Popup::ShowRankingPopup,
                                 Listener::Of(this, &RankingPopup::ShowRankPopup));
    // The scene may be going: only forget the climb, touching none of its objects.
    climb.Kill();
    // The killed climb can no longer reach SettleClimb, and a flag left set would make
    // ShowRankPopup ignore every later request.
    updateNewRank = false;
    PopupBase::OnDisable();
}

// Loads the board on first use, so a request that arrives before OnStart still finds one. Later
// calls return the same object, scores added since included.
leaderboard::RankingSaveLoadData& RankingPopup::Board() {
    if (!rankingSaveLoadData) rankingSaveLoadData.emplace();
    return *rankingSaveLoadData;
}

bool RankingPopup::InRunScene() const {
    const platform::Scene* scene = gameObject().scene();
    return scene && scene->name() == framework::ToString(framework::SceneName::Gameplay);
}

void RankingPopup::ShowRankPopup(bool isUpdateRank) {
    LE_ASSERT_MAIN_THREAD();
    if (updateNewRank) return;  // the climb in progress already shows this run
    if (auto* manager = framework::GameManager::Instance()) manager->state = framework::GameState::Rank;
    Show();
    leaderboard::RankingSaveLoadData& board = Board();
    const playfield::Player* player = playfield::Player::instance.Get();
    if (!isUpdateRank || runScored || !player) {
        LoadData(board.GetPlayerRank());
        return;
    }
    audio::SoundManager::PlaySoundUI(audio::SoundUI::SFX_UI_RANK, kRankSoundVolume);
    if (effectConfeti) effectConfeti->SetActive(true);
    SetCloseInteractable(false);
    const int lastIndex = board.GetPlayerRank();
    runScored = true;
    board.UpdatePlayerScore(player->Kill());
    UpdateNewRank(lastIndex, board.GetPlayerRank());
}

void RankingPopup::Hide() {
    PopupBase::Hide();
    StopClimb();
    if (effectConfeti) effectConfeti->SetActive(false);
}

void RankingPopup::OnClickClose() {
    LE_ASSERT_MAIN_THREAD();
    Hide();
    if (!InRunScene()) return;
    // Whatever was left open beneath (the settings asked for as the creature died) goes with the
    // run, so that the game is running again while the home screen loads.
    HideEveryShown();
    platform::TweenManager::KillInScene(*gameObject().scene());
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, framework::SceneName::Menu);
    if (auto* manager = framework::GameManager::Instance()) manager->isCanShowRate = true;
}

void RankingPopup::LoadData(int lastIndex) {
    LE_ASSERT_MAIN_THREAD();
    if (!listScroller) return;
    listScroller->SetDataSource(this);
    indexTo = lastIndex;
    listScroller->ReloadData(0);
    listScroller->JumpToDataIndex(lastIndex, {.listOffset = 1, .rowOffset = GetOffsetY(lastIndex)});
    DisableScroll();
}

void RankingPopup::UpdateNewRank(int lastIndex, int newIndex) {
    LE_ASSERT_MAIN_THREAD();
    updateNewRank = true;
    if (userRankView) {
        FillAsPlayer(*userRankView, newIndex);
        auto& rect = platform::ui::RectTransform::Of(userRankView->gameObject());
        rect.SetAnchoredPosition({rect.anchoredPosition().x, GetPositionY(newIndex)});
        userRankView->gameObject().SetActive(true);
    }
    DisableScroll();
    if (!listScroller) return;
    listScroller->SetDataSource(this);
    indexTo = newIndex;
    listScroller->ReloadData(0);
    listScroller->JumpToDataIndex(lastIndex, {.listOffset = 0, .rowOffset = 0});
    climb = platform::Sequence::Create()
                .AppendInterval(kClimbDelaySeconds)
                .AppendCallback([this, newIndex] {
                    if (!listScroller) return;
                    listScroller->JumpToDataIndex(newIndex,
                                                  {.listOffset = 1,
                                                   .rowOffset = GetOffsetY(newIndex),
                                                   .movement = ListMovement::Linear,
                                                   .seconds = kClimbSeconds,
                                                   .onComplete = WhileShown([this] { UpdateRankComplete(); }),
                                                   .direction = ListJumpDirection::Down});
                })
                .SetTarget(*this)
                .SetUpdate(true);
}

void RankingPopup::UpdateRankComplete() {
    LE_ASSERT_MAIN_THREAD();
    auto finish = platform::Sequence::Create();
    if (userRankView) {
        platform::Transform& floating = userRankView->transform();
        finish.Append(platform::Tweens::Scale(floating, 1.0f, kShrinkSeconds));
        // The floating row settles exactly onto the list's row, wherever the list stopped.
        if (RankView* row = PlayerRow())
            finish.Join(platform::Tweens::Move(
                floating, floating.position() + (WorldCentre(*row) - WorldCentre(*userRankView)),
                kShrinkSeconds));
    }
    climb = finish.AppendCallback([this] { SettleClimb(); })
                .AppendInterval(kCloseDelaySeconds)
                .AppendCallback([this] { SetCloseInteractable(true); })
                .SetTarget(*this)
                .SetUpdate(true);
}

void RankingPopup::DisableScroll() {
    LE_ASSERT_MAIN_THREAD();
    if (!scrollRect) return;
    scrollRect->horizontal = false;
    scrollRect->vertical = false;
}

float RankingPopup::GetOffsetY(int index) {
    // Index 4996 still gets 3.55 rows; 4997 is the first to get 1.
    return index > kLastIndexWithFullOffset ? kRowOffsetNearEnd : kRowOffset;
}

float RankingPopup::GetPositionY(int index) {
    if (index == 0) return kPositionYTop1;
    if (index == 1) return kPositionYTop2;
    return kPositionYOther;
}

void RankingPopup::RefreshPlayerRow() {
    LE_ASSERT_MAIN_THREAD();
    if (RankView* row = PlayerRow()) FillAsPlayer(*row, indexTo);
}

int RankingPopup::GetRowCount(platform::ui::RecyclingList&) {
    return static_cast<int>(Board().GetRankViewDatas().size());
}

float RankingPopup::GetRowHeight(platform::ui::RecyclingList&, int) {
    return kRowHeight;
}

platform::ui::ListRowView* RankingPopup::GetRowView(platform::ui::RecyclingList& list, int dataIndex) {
    if (!view) return nullptr;
    auto* row = list.GetRecycledRow<RankView>(*view);
    if (!row) return nullptr;
    row->gameObject().SetName("Cell " + std::to_string(dataIndex));
    const auto& entry = Board().GetRankViewDatas()[static_cast<std::size_t>(dataIndex)];
    row->Init(dataIndex + 1, entry.name, entry.score, At(flags, static_cast<std::size_t>(entry.country)));
    row->SetPanelRank(dataIndex + 1, false);
    // The remainder keeps the pick in range: with 8 avatars, id 19 takes avatar 3. The empty check
    // also prevents a division by zero.
    if (!avatars.empty()) row->SetAvatar(avatars[static_cast<std::size_t>(entry.id) % avatars.size()]);
    // Comes after the general fill because it overwrites the name, score, flag, background and
    // avatar just set.
    if (dataIndex == indexTo) FillAsPlayer(*row, dataIndex);
    // Every row is drawn but the player's while the climb plays; a recycled row drawn blank before
    // is drawn again.
    row->EnableView(!(updateNewRank && dataIndex == indexTo));
    return row;
}

// Reads the country record anew on each call, so a flag just picked is used instead of the one in
// the board's entry. The board must already be loaded, as it is dereferenced without a check.
void RankingPopup::FillAsPlayer(RankView& row, int index) const {
    const auto country = static_cast<std::size_t>(save::PlayerCountryData().GetCountry());
    row.Init(index + 1, leaderboard::kPlayerName, rankingSaveLoadData->GetPlayerScore(), At(flags, country));
    row.SetPanelRank(index + 1, true);
    row.SetAvatar(At(avatars, 0));
}

RankView* RankingPopup::PlayerRow() const {
    if (!listScroller) return nullptr;
    for (platform::ui::ListRowView* row : listScroller->activeRows())
        if (row->dataIndex() == indexTo) return row->As<RankView>();
    return nullptr;
}

void RankingPopup::SetCloseInteractable(bool interactable) {
    if (closeButton) closeButton->interactable = interactable;
}

// The floating row hidden at its resting scale for the next climb, and the list's row for the
// player drawn again.
void RankingPopup::SettleClimb() {
    if (userRankView) {
        userRankView->transform().SetLocalScale({kFloatingRowRestScale, kFloatingRowRestScale, 1});
        userRankView->gameObject().SetActive(false);
    }
    // GetRowView filled this row while it was blank, so showing it is enough.
    if (RankView* row = PlayerRow()) row->EnableView(true);
    updateNewRank = false;
}

// Leaves the popup at rest, whatever part of the climb was playing.
void RankingPopup::StopClimb() {
    // Killed before settling so that no pending step moves the floating row again afterwards. With
    // no climb running, the calls below simply restore the resting state.
    climb.Kill();
    SettleClimb();
    SetCloseInteractable(true);
}

}  // namespace game::ui
