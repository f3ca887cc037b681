#include "content/autoplay/run_recorder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/autoplay/analytics_tap.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/monsters/monster.h"
#include "playfield/player/player.h"
#include "platform/object.h"
#include "platform/paths.h"
#include "platform/services/local_analytics.h"
#include "platform/services/services.h"
#include "platform/time.h"
#include "platform/world.h"
#include "services/tracking.h"

namespace content::autoplay {
namespace {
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
    platform::services::Services::Install(std::make_unique<AnalyticsTap>(
        std::make_unique<platform::services::LocalAnalytics>(platform::Paths::DataFolder()),
        [self = RefAs<RunRecorder>()](std::string_view name,
                                      const std::vector<platform::services::AnalyticsParameter>& parameters) {
            if (RunRecorder* recorder = self.Get()) recorder->NoteAnalyticsEvent(name, parameters);
        }));
}

void RunRecorder::OnEnable() {
    MessageSystem::StartListening(MessageKey::Player::PlayerUpdateCoin, Listener::Of(this, &RunRecorder::NoteCoins));
}

void RunRecorder::OnDisable() {
    MessageSystem::StopListening(MessageKey::Player::PlayerUpdateCoin, Listener::Of(this, &RunRecorder::NoteCoins));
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
}

void RunRecorder::Observe() {
    if (!running_) return;
    TimeFrame();
    if (died_) return;
    WatchCreature();
    WatchWaves();
    WatchBosses();
}

RunReport RunRecorder::EndRun() {
    running_ = false;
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
    if (lastFrame_) {
        const std::chrono::duration<double, std::milli> took = now - *lastFrame_;
        report_.longestFrameMs = std::max(report_.longestFrameMs, took.count());
    }
    lastFrame_ = now;
}

void RunRecorder::WatchCreature() {
    const game::playfield::Player* player = game::playfield::Player::instance.Get();
    if (!player) return;
    report_.highestLevel = std::max(report_.highestLevel, player->Level() + 1);
    report_.kills = player->Kill();
    // A hit takes a life, or the backup life in its place (the life comes straight back then).
    if (player->Life() < lastLife_ || player->LifeBackup() < lastBackup_) report_.hitsTaken += 1;
    lastLife_ = player->Life();
    lastBackup_ = player->LifeBackup();
    if (player->IsDead()) {
        died_ = true;
        report_.seconds = platform::Time::time() - startedAt_;
    }
}

void RunRecorder::WatchWaves() {
    const auto* director = game::playfield::GameplayController::instance.Get();
    const bool waveOn = director && director->isSpawnWaveMonster;
    if (waveOn && !waveOn_) report_.waves += 1;
    waveOn_ = waveOn;
}

void RunRecorder::WatchBosses() {
    bossesSeen_.clear();
    platform::World::VisitActiveComponents([this](platform::Component& component) {
        auto* monster = dynamic_cast<Monster*>(&component);
        if (monster && monster->MonsterType() == game::playfield::MonsterType::Boss && !monster->isDead)
            bossesSeen_.push_back(monster);
        return false;
    });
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
    if (running_ && !died_) report_.coinsEarned += coins;
}

void RunRecorder::NoteAnalyticsEvent(std::string_view name,
                                     const std::vector<platform::services::AnalyticsParameter>& parameters) {
    if (!running_) return;
    if (name == Tracking::EventName::LevelLose) {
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
