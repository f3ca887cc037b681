// The leaderboard's stand-in at a run's end: the run's kills scored once however often it is asked,
// the game kept paused, and the way home.
#include "ui/stand_ins/ranking_popup_stand_in.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "leaderboard/ranking_save_load_data.h"
#include "platform/object.h"
#include "platform/time.h"
#include "playfield/player/player.h"
#include "support/engine_fixture.h"

namespace ui_test {
namespace {
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::framework::SceneName;

// Collects the scene changes asked for while it is alive. Its listener is bound to this object's
// address, so it must stay where it was constructed, and the destructor has to unregister it from
// the static message system.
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

class RankingPopupStandInTest : public testing_support::EngineFixture {
protected:
    RankingPopupStandInTest() {
        platform::BuildScope build;
        platform::GameObject::Create("StandIn")->AddComponent<game::ui::RankingPopupStandIn>();
        // These seven kills are the amount the first test expects to see added to the score.
        platform::GameObject::Create("Player")->AddComponent<game::playfield::Player>()->kill = 7;
    }
    // Builds a new data object at each call, so two readings share nothing held by the test.
    static int Score() { return game::leaderboard::RankingSaveLoadData().GetPlayerScore(); }
};

TEST_F(RankingPopupStandInTest, ARunsEndScoresItsKillsOnceKeepsTheGamePausedAndGoesHome) {
    Step();
    // The score is compared as a difference, so the test does not depend on the starting value.
    const int scoreBefore = Score();
    SceneRequests requests;
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowRankingPopup, true);
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowRankingPopup, true);
    EXPECT_EQ(Score(), scoreBefore + 7) << "asked twice, scored once";
    // Scoring is guarded against repeats but the way home is not: two requests give seven points,
    // not fourteen, yet two changes to the menu.
    EXPECT_EQ(requests.asked, (std::vector<SceneName>{SceneName::Menu, SceneName::Menu}));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0) << "the run stays frozen on the way home";
}

TEST_F(RankingPopupStandInTest, WithoutARankUpdateNothingIsScored) {
    Step();
    const int scoreBefore = Score();
    // The player still carries seven kills here, so an unchanged score shows that the flag alone
    // holds the scoring back.
    MessageSystem::TriggerEvent(MessageKey::Popup::ShowRankingPopup, false);
    EXPECT_EQ(Score(), scoreBefore);
}

}  // namespace
}  // namespace ui_test
