#pragma once
// Gathers a run's report from what the game already publishes: the creature's public state (level,
// kills, lives, death and revival), the director's wave flag, the bosses on the field, the coins on
// the bus ("Player.PlayerUpdateCoin": the chests' during play, the price of an upgrade bought with
// coins), the level-up choice on the bus (each opening, and "Popup.HideLevelUpPopup" with the
// booster applied right after it when an offer is taken), what the result popup says it paid, and
// the analytics calls for claimed boosters and the loss's cause (through an AnalyticsTap that it
// installs), and the copies the pools hold. The bot starts and ends each run and calls Observe once a
// frame in between, with the scene as the bot sees it. The longest frame is measured by the wall
// clock between two observed frames, from the run's second frame on (the first one also builds the
// play field). Main thread only.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "content/autoplay/run_report.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/services/analytics_service.h"
#include "rules/booster_type.h"

namespace game::playfield {
class Monster;
}
namespace game::ui {
class ResultPopup;
}

namespace content::autoplay {

class SceneIndex;

class RunRecorder : public platform::Component {
public:
    // Puts the tap in front of the analytics service that Paths' data folder gives the game.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BeginRun(std::uint64_t seed, int run);
    void Observe(const SceneIndex& scene);
    // The finished run's figures; a run that ended without a death has the cause "none".
    RunReport EndRun();
    bool running() const { return running_; }
    // The creature is dead now (a continue may still revive it).
    bool creatureDied() const { return died_; }

    // What the game's analytics calls tell about the run.
    void NoteAnalyticsEvent(std::string_view name, const std::vector<platform::services::AnalyticsParameter>& parameters);

private:
    // An offer taken at the level-up choice, known in full once its frame is over.
    struct PendingUpgrade {
        int frame = 0;
        bool paidWithCoins = false;
        game::rules::BoosterType kind = game::rules::BoosterType::None;
    };

    void NoteCoins(std::int32_t coins);
    void NoteLevelUp();
    void NoteUpgradeTaken();
    void NoteBoosterUsed(game::rules::BoosterType boosterType, std::int32_t value);
    // Counts the pending upgrade, once its frame is over unless `evenThisFrame`.
    void CommitUpgrade(bool evenThisFrame);
    void WatchStart();
    void WatchResult(const SceneIndex& scene);
    void WatchCreature();
    void WatchPools();
    void WatchWaves();
    void WatchBosses(const SceneIndex& scene);
    void TimeFrame();

    RunReport report_;
    bool running_ = false;
    bool died_ = false;
    std::optional<std::string_view> lossCause_;
    float startedAt_ = 0;
    int lastLife_ = 0, lastBackup_ = 0;
    bool waveOn_ = false;
    std::vector<platform::Ref<game::playfield::Monster>> bossesOnField_;
    std::vector<game::playfield::Monster*> bossesSeen_;  // reused each frame
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    double cpuMsAtLastFrame_ = 0;  // the main thread's processor time then
    std::uint64_t capturesAtLastFrame_ = 0;
    bool startOptionsSeen_ = false;
    bool startNoted_ = false;
    int coinsSpentFrame_ = -1;  // the frame of the last payment in coins
    std::optional<PendingUpgrade> pendingUpgrade_;
    platform::Ref<game::ui::ResultPopup> result_;
};

}  // namespace content::autoplay
