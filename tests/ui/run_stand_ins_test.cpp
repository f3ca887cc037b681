/*
 * Checks two components that answer a bus message with a small fixed action. One runs the callback
 * sent with a warning after about two seconds of scaled time; the other answers the lose popup's
 * message by adding the player's kills to the saved score and asking for the menu scene. Each test
 * builds its component, steps once, triggers the message and reads the result from a counter, a
 * recorded request or the score.
 */
#include "ui/stand_ins/run_stand_ins.h"

#include <gtest/gtest.h>

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "leaderboard/ranking_save_load_data.h"
#include "playfield/player/player.h"
#include "platform/object.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace ui_test {
namespace {
using game::framework::Callback;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::framework::SceneName;

class RunStandInsTest : public testing_support::EngineFixture {
protected:
    template <class T>
    T* Make() {
        platform::BuildScope build;
        return platform::GameObject::Create("StandIn")->AddComponent<T>();
    }
};

TEST_F(RunStandInsTest, AWarningsCallbackRunsAfterItsTimeOnScaledTime) {
    Make<game::ui::WarningPanelStandIn>();
    Step();
    int calls = 0;
    MessageSystem::TriggerEvent(MessageKey::GameUI::ShowWarningPanel, true, Callback([&calls] { ++calls; }));
    StepSeconds(1.9f);
    // 1.9 s have run, the paused second adds nothing, and the last 0.2 s bring the total to 2.1 s.
    // On real time the callback would already have run during the pause.
    platform::Time::SetTimeScale(0);
    StepSeconds(1.0f);
    EXPECT_EQ(calls, 0) << "a pause holds the warning";
    platform::Time::SetTimeScale(1);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
}

// Listens for as long as it lives. The bus is given this object's address, so keep it a local that
// is neither copied nor moved.
struct SceneRequests {
    SceneRequests() {
        MessageSystem::StartListening(MessageKey::SceneManager::ChangeScene,
                                      game::framework::Listener::Of(this, &SceneRequests::Note));
    }
    ~SceneRequests() {
        MessageSystem::StopListening(MessageKey::SceneManager::ChangeScene,
                                     game::framework::Listener::Of(this, &SceneRequests::Note));
    }
    void Note(SceneName scene) { asked.push_back(scene); }
    std::vector<SceneName> asked;
};

TEST_F(RunStandInsTest, ADeathScoresTheRunsKillsAndTakesThePlayerHome) {
    Make<game::ui::DeathReturnsHomeStandIn>();
    Make<game::playfield::Player>()->kill = 7;
    Step();
    // The score is compared with its earlier value, so the test does not depend on what was saved
    // before it.
    const int scoreBefore = game::leaderboard::RankingSaveLoadData().GetPlayerScore();
    SceneRequests requests;
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowLosePopup);
    EXPECT_EQ(requests.asked, std::vector<SceneName>{SceneName::Menu});
    EXPECT_EQ(game::leaderboard::RankingSaveLoadData().GetPlayerScore(), scoreBefore + 7);
}

}  // namespace
}  // namespace ui_test
