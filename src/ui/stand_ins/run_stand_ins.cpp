/*
 * Carries a run from start to end through three components that share no state with one another.
 * The first acts in OnStart, while the other two answer messages from OnEnable until OnDisable.
 * What they change lies outside them: the player, the tutorial, the saved score and the scene.
 */
#include "ui/stand_ins/run_stand_ins.h"

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "leaderboard/ranking_save_load_data.h"
#include "playfield/player/player.h"
#include "ui/tutorial/tutorial.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;
}  // namespace

void RunStartStandIn::OnStart() {
    // If either the player or the tutorial is absent, its step is skipped and the other still
    // runs.
    if (playfield::Player::instance) playfield::Player::instance->InitPlayer(0);
    if (Tutorial::instance) Tutorial::instance->ShowTutorial();
}

void WarningPanelStandIn::OnEnable() {
    MessageSystem::StartListening(MessageKey::GameUI::ShowWarningPanel,
                                  Listener::Of(this, &WarningPanelStandIn::ShowWarningPanel));
}

void WarningPanelStandIn::OnDisable() {
    MessageSystem::StopListening(MessageKey::GameUI::ShowWarningPanel,
                                 Listener::Of(this, &WarningPanelStandIn::ShowWarningPanel));
}

void WarningPanelStandIn::ShowWarningPanel(bool /*isBoss*/, framework::Callback callback) {
    StartRoutine(RunLater(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's own frame across the wait; a
// reference could dangle by the time it is called.
platform::Routine WarningPanelStandIn::RunLater(framework::Callback callback) {
    co_await platform::WaitForSeconds{kWarningSeconds};
    if (callback) callback();
}

void DeathReturnsHomeStandIn::OnEnable() {
    MessageSystem::StartListening(MessageKey::Popup::ShowLosePopup,
                                  Listener::Of(this, &DeathReturnsHomeStandIn::ShowLosePopup));
}

void DeathReturnsHomeStandIn::OnDisable() {
    MessageSystem::StopListening(MessageKey::Popup::ShowLosePopup,
                                 Listener::Of(this, &DeathReturnsHomeStandIn::ShowLosePopup));
}

void DeathReturnsHomeStandIn::ShowLosePopup() {
    // Without a player nothing is scored, but the change to the menu still follows.
    if (playfield::Player::instance) leaderboard::RankingSaveLoadData().UpdatePlayerScore(playfield::Player::instance->Kill());
    MessageSystem::TriggerEvent(MessageKey::SceneManager::ChangeScene, framework::SceneName::Menu);
}

}  // namespace game::ui
