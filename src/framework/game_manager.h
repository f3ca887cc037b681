#pragma once
// GameManager: the application-wide game state, reached through GameManager::Instance(). It holds
// the phase of the game, a few flags that last until the application ends, and the pause switch,
// which stops and restarts scaled game time (real-time animations go on while paused). When
// created it asks for 60 frames per second and single-touch input.
#include <cstdint>
#include <functional>

#include "framework/game_state.h"
#include "framework/singleton.h"

namespace game::framework {

class GameManager : public Singleton<GameManager> {
public:
    static constexpr int kTargetFrameRate = 60;

    // Called with the current state each time the application goes to the background (not on
    // resume). The services layer installs it to report the end of a run to analytics, checking
    // itself that a player exists and reading its level; without one nothing is reported.
    using BackgroundReport = std::function<void(GameState state)>;
    static void SetBackgroundReport(BackgroundReport report);

    // Set once the loading screen has finished; nothing reads it.
    bool isLoadingComplete = false;
    // Set once a finished run has been left for the home screen; allows asking for a rating.
    bool isCanShowRate = false;
    // Level-ups since the last ResetCountDownShowInterGameplay.
    std::int32_t levelUpCount = 0;
    GameState state = GameState::None;

    // Time scale 0: scaled time (movement, spawn timers, scaled waits) stops.
    void Pause();
    // Time scale 1, whatever it was before Pause.
    void UnPause();
    void ResetCountDownShowInterGameplay();

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    // Tests only: forgets the installed report.
    static void ResetForTests();
};

}  // namespace game::framework
