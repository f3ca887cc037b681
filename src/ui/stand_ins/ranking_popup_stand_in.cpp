/*
 * Turns each ranking request that arrives between creation and disabling into an optional score
 * update, followed by a change to the Menu scene.
 */
#include "ui/stand_ins/ranking_popup_stand_in.h"

#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "leaderboard/ranking_save_load_data.h"
#include "playfield/player/player.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;
}  // namespace

void RankingPopupStandIn::OnCreate() {
    PopupBase::OnCreate();
    MessageSystem::StartListening(MessageKey::Popup::ShowRankingPopup,
                                  Listener::Of(this, &RankingPopupStandIn::ShowRankPopup));
}

void RankingPopupStandIn::OnDisable() {
    PopupBase::OnDisable();
    MessageSystem::StopListening(MessageKey::Popup::ShowRankingPopup,
                                 Listener::Of(this, &RankingPopupStandIn::ShowRankPopup));
}

void RankingPopupStandIn::ShowRankPopup(bool isUpdateRank) {
    Show();
    // A request without the update flag, or without a player, leaves scored_ false, so a later one
    // can still add the kills: false, then true, scores on the second. The scene change below
    // follows in every case.
    if (isUpdateRank && !scored_ && playfield::Player::instance) {
        scored_ = true;
        leaderboard::RankingSaveLoadData().UpdatePlayerScore(playfield::Player::instance->Kill());
    }
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, framework::SceneName::Menu);
}

}  // namespace game::ui
