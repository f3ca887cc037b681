#include "content/autoplay/run_recorder.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <utility>

#include "content/autoplay/analytics_tap.h"
#include "content/autoplay/scene_index.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "playfield/boosters/booster_pool.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/monsters/monster.h"
#include "playfield/monsters/monster_pool.h"
#include "playfield/player/player.h"
#include "playfield/pools/effect_pool.h"
#include "platform/core/object.h"
#include "platform/storage/paths.h"
#include "platform/render/screen_capture.h"
#include "platform/services/local_analytics.h"
#include "platform/services/services.h"
#include "platform/time/time.h"
#include "services/tracking.h"
#include "ui/popups/result_popup.h"

namespace content::autoplay {
namespace {

// The processor time the calling thread has used, in ms; 0 where the system cannot tell.
double ThreadCpuMilliseconds() {
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0) return 0;
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::playfield::Monster;
using game::services::Tracking;

// The loss report's cause parameter, as the report words it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kLossCauses{{
    {Tracking::Param::pEleHeart, "hearts"},
    {Tracking::Param::pEleBoss, "boss"},
    {Tracking::Param::pEleGra, "boss attack"},
}};
}  // namespace

void RunRecorder::OnCreate() {
    // The callback holds a Ref instead of this because the installed service may outlive the
    // recorder; once the recorder is gone, events are simply no longer noted.
    platform::services::Services::Install(std::make_unique<AnalyticsTap>(
        std::make_unique<platform::services::LocalAnalytics>(platform::Paths::DataFolder()),
        [self = RefAs<RunRecorder>()](std::string_view name,
                                      const std::vector<platform::services::AnalyticsParameter>& parameters) {
            if (RunRecorder* recorder = self.Get()) recorder->NoteAnalyticsEvent(name, parameters);
        }));
}

void RunRecorder::OnEnable() {
    MessageSystem::StartListening(MessageKey::Player::PlayerUpdateCoin, Listener::Of(this, &RunRecorder::NoteCoins));
    MessageSystem::StartListening(MessageKey::Popup::ShowLevelUpPopup, Listener::Of(this, &RunRecorder::NoteLevelUp));
    MessageSystem::StartListening(MessageKey::Popup::HideLevelUpPopup,
                                  Listener::Of(this, &RunRecorder::NoteUpgradeTaken));
    MessageSystem::StartListening(MessageKey::Player::PlayerClickUseBooster,
                                  Listener::Of(this, &RunRecorder::NoteBoosterUsed));
}

void RunRecorder::OnDisable() {
    MessageSystem::StopListening(MessageKey::Player::PlayerUpdateCoin, Listener::Of(this, &RunRecorder::NoteCoins));
    MessageSystem::StopListening(MessageKey::Popup::ShowLevelUpPopup, Listener::Of(this, &RunRecorder::NoteLevelUp));
    MessageSystem::StopListening(MessageKey::Popup::HideLevelUpPopup,
                                 Listener::Of(this, &RunRecorder::NoteUpgradeTaken));
    MessageSystem::StopListening(MessageKey::Player::PlayerClickUseBooster,
                                 Listener::Of(this, &RunRecorder::NoteBoosterUsed));
}

void RunRecorder::BeginRun(std::uint64_t seed, int run) {
    report_ = {};
    report_.seed = seed;
    report_.run = run;
    running_ = true;
    died_ = false;
    lossCause_.reset();
    startedAt_ = platform::Time::time();
    lastLife_ = game::playfield::Player::kMaxLife;
    lastBackup_ = 0;
    waveOn_ = false;
    bossesOnField_.clear();
    lastFrame_.reset();
    startNoted_ = false;
    startOptionsSeen_ = false;
    coinsSpentFrame_ = -1;
    pendingUpgrade_.reset();
    result_ = {};
}

void RunRecorder::Observe(const SceneIndex& scene) {
    if (!running_) return;
    TimeFrame();
    CommitUpgrade(/*evenThisFrame=*/false);
    WatchStart();
    WatchResult(scene);
    WatchCreature();
    WatchPools();
    if (died_) return;
    WatchWaves();
    WatchBosses(scene);
}

RunReport RunRecorder::EndRun() {
    running_ = false;
    // No later Observe will come to count an upgrade taken in this last frame, so it is counted
    // now with what is known.
    CommitUpgrade(/*evenThisFrame=*/true);
    // A run that ended in death keeps the time noted by WatchCreature, which leaves out the wait
    // at the lose popup.
    if (!died_) {
        report_.seconds = platform::Time::time() - startedAt_;
        report_.causeOfDeath = "none";
    } else {
        report_.causeOfDeath = lossCause_.value_or("unknown");
    }
    return report_;
}

void RunRecorder::TimeFrame() {
    const auto now = std::chrono::steady_clock::now();
    const double cpuMs = ThreadCpuMilliseconds();
    const std::uint64_t captures = platform::ScreenCapture::captureCount();
    if (lastFrame_) {
        const double took = std::chrono::duration<double, std::milli>(now - *lastFrame_).count();
        if (captures != capturesAtLastFrame_) {
            report_.longestCaptureFrameMs = std::max(report_.longestCaptureFrameMs, took);
        } else if (took > report_.longestFrameMs) {
            report_.longestFrameMs = took;
            report_.longestFrameCpuMs = cpuMs - cpuMsAtLastFrame_;
        }
    }
    lastFrame_ = now;
    cpuMsAtLastFrame_ = cpuMs;
    capturesAtLastFrame_ = captures;
}

// The start options hold the game in their state from the run's first frames until a start level is
// chosen; leaving them puts the creature at that level at once.
void RunRecorder::WatchStart() {
    if (startNoted_) return;
    const auto* manager = game::framework::GameManager::Instance();
    const game::playfield::Player* player = game::playfield::Player::instance.Get();
    if (!manager || !player) return;
    // Other states are ignored until Start has been seen, or the level would be noted before a
    // choice was made. The level is reported one higher than Level() gives it, so 0 becomes 1.
    if (manager->state == game::framework::GameState::Start) {
        startOptionsSeen_ = true;
    } else if (startOptionsSeen_) {
        startNoted_ = true;
        report_.startLevel = player->Level() + 1;
    }
}

void RunRecorder::WatchResult(const SceneIndex& scene) {
    if (!result_) {
        auto* popup = scene.FindPopup<game::ui::ResultPopup>();
        if (!popup) return;
        result_ = popup->RefAs<game::ui::ResultPopup>();
    }
    report_.coinsPaid = result_->CoinsPaid();
    report_.multiplier = result_->MultiplierWon();
}

void RunRecorder::WatchCreature() {
    const game::playfield::Player* player = game::playfield::Player::instance.Get();
    if (!player) return;
    const int level = player->Level() + 1;
    // Only changes are stored: level 1 seen at 0 seconds and level 2 at 14 give two entries,
    // however many frames lie between.
    if (report_.levelTimeline.empty() || report_.levelTimeline.back().level != level)
        report_.levelTimeline.push_back({platform::Time::time() - startedAt_, level});
    if (player->IsDead()) {
        // Only the first dead frame sets the time. After a continue a second death overwrites it,
        // so deaths at 40 and 75 seconds report 75.
        if (!died_) report_.seconds = platform::Time::time() - startedAt_;
        died_ = true;
        return;
    }
    if (died_) {
        // Revived by a continue: the next death has a cause of its own.
        died_ = false;
        report_.continues += 1;
        lossCause_.reset();
    }
    report_.highestLevel = std::max(report_.highestLevel, player->Level() + 1);
    report_.kills = player->Kill();
    // A hit takes a life, or the backup life in its place (the life comes straight back then).
    if (player->Life() < lastLife_ || player->LifeBackup() < lastBackup_) report_.hitsTaken += 1;
    lastLife_ = player->Life();
    lastBackup_ = player->LifeBackup();
}

// The pools never let a copy go, so what they hold by the run's end is the most the run needed.
void RunRecorder::WatchPools() {
    using namespace game::playfield;
    std::size_t copies = 0;
    const GameplayController* director = GameplayController::instance.Get();
    if (const MonsterPool* monsters = MonsterPool::instance.Get(); monsters && director && director->monster)
        copies += monsters->CountOf(*director->monster);
    if (const BoosterPool* boosters = BoosterPool::instance.Get())
        for (std::size_t kind = 0; kind < kBoosterKinds; ++kind)
            copies += boosters->CountOf(static_cast<game::rules::BoosterType>(kind));
    if (const EffectPool* effects = EffectPool::instance.Get()) copies += effects->CountOf(EffectType::KillEffect);
    // A pool that is absent adds nothing, and the maximum keeps the peak: 12 monsters, 5 boosters
    // and 3 effects give 20, which a later sum of 8 does not lower.
    report_.pooledCopies = std::max(report_.pooledCopies, static_cast<int>(copies));
}

void RunRecorder::WatchWaves() {
    const auto* director = game::playfield::GameplayController::instance.Get();
    const bool waveOn = director && director->isSpawnWaveMonster;
    // Counts the change from off to on, so a flag held for 200 frames is one wave.
    if (waveOn && !waveOn_) report_.waves += 1;
    waveOn_ = waveOn;
}

void RunRecorder::WatchBosses(const SceneIndex& scene) {
    bossesSeen_.clear();
    scene.VisitField(
        [this](Monster& monster) {
            if (monster.MonsterType() == game::playfield::MonsterType::Boss && !monster.isDead)
                bossesSeen_.push_back(&monster);
        },
        [](const game::playfield::Booster&) {});
    // A boss that is no longer on the field left it alive, or the creature would be dead by now.
    const auto before = bossesOnField_.size();
    std::erase_if(bossesOnField_, [this](const platform::Ref<Monster>& boss) {
        return std::find(bossesSeen_.begin(), bossesSeen_.end(), boss.Get()) == bossesSeen_.end();
    });
    report_.bossesBeaten += static_cast<int>(before - bossesOnField_.size());
    for (Monster* boss : bossesSeen_) {
        const bool known = std::any_of(bossesOnField_.begin(), bossesOnField_.end(),
                                       [boss](const platform::Ref<Monster>& b) { return b.Get() == boss; });
        if (known) continue;
        bossesOnField_.push_back(boss->RefAs<Monster>());
        report_.bossesMet += 1;
    }
}

void RunRecorder::NoteCoins(std::int32_t coins) {
    if (!running_) return;
    // A payment only marks its frame and is not taken off the earnings: +5, -100 and +5 leave 10
    // earned.
    if (coins < 0) coinsSpentFrame_ = platform::Time::frameCount();
    else if (!died_) report_.coinsEarned += coins;
}

void RunRecorder::NoteLevelUp() {
    if (running_) report_.levelUps += 1;
}

// A card taking its offer hides the popup through the bus, right after taking the price in coins
// (when it costs coins) and right before applying the offer's booster, all in one call.
void RunRecorder::NoteUpgradeTaken() {
    if (!running_) return;
    // An upgrade still waiting would be overwritten below and lost, so it is counted first.
    CommitUpgrade(/*evenThisFrame=*/true);
    const int frame = platform::Time::frameCount();
    pendingUpgrade_ = PendingUpgrade{frame, coinsSpentFrame_ == frame};
}

void RunRecorder::NoteBoosterUsed(game::rules::BoosterType boosterType, std::int32_t /*value*/) {
    if (pendingUpgrade_ && pendingUpgrade_->frame == platform::Time::frameCount()) pendingUpgrade_->kind = boosterType;
}

void RunRecorder::CommitUpgrade(bool evenThisFrame) {
    if (!pendingUpgrade_) return;
    // The booster kind arrives after the hide message: an upgrade from frame 500 is left alone by
    // an Observe in frame 500 and counted in 501.
    if (!evenThisFrame && pendingUpgrade_->frame == platform::Time::frameCount()) return;
    auto& byHow = pendingUpgrade_->paidWithCoins ? report_.upgrades.coins : report_.upgrades.ads;
    const auto kind = static_cast<std::size_t>(pendingUpgrade_->kind);
    // The cast turns a negative value into a huge one, so one comparison keeps both ends out of
    // the table.
    if (kind < kUpgradeKinds) byHow[kind] += 1;
    pendingUpgrade_.reset();
}

void RunRecorder::NoteAnalyticsEvent(std::string_view name,
                                     const std::vector<platform::services::AnalyticsParameter>& parameters) {
    if (!running_) return;
    if (name == Tracking::EventName::LevelLose) {
        // The first matching parameter wins until BeginRun or a revival clears the cause. What is
        // stored views the constant table, not the event's own strings, so it stays valid after
        // the call.
        for (const auto& parameter : parameters)
            for (const auto& [word, cause] : kLossCauses)
                if (parameter.name == word && !lossCause_) lossCause_ = cause;
        return;
    }
    for (std::size_t i = 0; i < kBoosterKinds; ++i)
        if (name == Tracking::BoosterEventName(static_cast<game::rules::BoosterType>(i), false))
            report_.boostersClaimed[i] += 1;
}

}  // namespace content::autoplay
