#include "framework/game_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace {

using game::framework::GameManager;
using game::framework::GameState;
using platform::Time;

using GameManagerTest = testing_support::EngineFixture;

TEST_F(GameManagerTest, CreationAsksForSixtyFramesAndSingleTouch) {
    // Multi-touch must start out enabled, or the later check that it is off would prove nothing
    // about the manager.
    ASSERT_TRUE(platform::Input::multiTouchEnabled());
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_FALSE(platform::Input::multiTouchEnabled());
    EXPECT_EQ(manager->state, GameState::None);
}

TEST_F(GameManagerTest, PauseStopsScaledTimeAndUnPauseRestoresExactlyOne) {
    GameManager* manager = GameManager::Instance();
    // UnPause() sets 1 and does not bring back the earlier scale: 0.5 comes back as 1, and so does
    // 0.
    for (float before : {1.0f, 0.5f, 2.0f, 0.0f}) {
        Time::SetTimeScale(before);
        manager->Pause();
        const float scaled = Time::time(), real = Time::unscaledTime();
        Step(3);
        EXPECT_EQ(Time::time(), scaled) << before;
        EXPECT_GT(Time::unscaledTime(), real) << before;
        manager->UnPause();
        EXPECT_EQ(Time::timeScale(), 1.0f) << before;
    }
}

TEST_F(GameManagerTest, GoingToTheBackgroundReportsTheCurrentStateAndResumingDoesNot) {
    std::vector<GameState> reported;
    GameManager::SetBackgroundReport([&](GameState state) { reported.push_back(state); });
    GameManager* manager = GameManager::Instance();
    manager->state = GameState::Win;
    backend().PostPause(true);
    Step();
    backend().PostPause(false);
    Step();
    manager->state = GameState::None;
    backend().PostPause(true);
    Step();
    // Three events give two entries: Win at the first pause, nothing on resuming, then None, which
    // is reported like any other state.
    EXPECT_EQ(reported, (std::vector<GameState>{GameState::Win, GameState::None}));
}

TEST_F(GameManagerTest, GoingToTheBackgroundWithoutAnInstalledReportDoesNothing) {
    GameManager::Instance()->state = GameState::Lose;
    backend().PostPause(true);
    Step();
    EXPECT_EQ(GameManager::Instance()->state, GameState::Lose);
}

}  // namespace
