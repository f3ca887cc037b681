#include "framework/game_manager.h"

#include <utility>

#include "platform/core/engine_reset.h"
#include "platform/input/input.h"
#include "platform/time/time.h"

namespace game::framework {
namespace {

constexpr float kPausedTimeScale = 0.0f;
constexpr float kRunningTimeScale = 1.0f;

// Built on the first call, so code running during another file's static initialisation can already
// install a report.
GameManager::BackgroundReport& InstalledReport() {
    static GameManager::BackgroundReport report;
    return report;
}

}  // namespace

void GameManager::SetBackgroundReport(BackgroundReport report) {
    InstalledReport() = std::move(report);
}

void GameManager::ResetForTests() {
    InstalledReport() = nullptr;
}

void GameManager::Pause() {
    platform::Time::SetTimeScale(kPausedTimeScale);
}

void GameManager::UnPause() {
    platform::Time::SetTimeScale(kRunningTimeScale);
}

void GameManager::ResetCountDownShowInterGameplay() {
    levelUpCount = 0;
}

void GameManager::OnCreate() {
    platform::Time::SetTargetFrameRate(kTargetFrameRate);
    platform::Input::SetMultiTouchEnabled(false);
}

void GameManager::OnApplicationPause(bool paused) {
    // An empty std::function tests false and would throw if called, so with no report installed
    // nothing happens.
    if (paused && InstalledReport()) InstalledReport()(state);
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState, &GameManager::ResetForTests};

}  // namespace game::framework
