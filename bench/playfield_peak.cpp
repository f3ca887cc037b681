// A peak frame of the play field, headless, in the real gameplay scene: the director spawning as it
// does, a wave of twenty monsters and the boss on the field, thirty kill effects out, six boosters
// drifting and the creature steered by a held drag (shielded, so that the run does not end while it
// is measured). A frame is everything the engine does in it: spawning, movement, physics, skeleton
// updates, labels, tweens and routines, without drawing. The floor is the same engine's empty frame.
// Both report the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/boot.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/engine_reset.h"
#include "platform/paths.h"
#include "platform/player_prefs.h"
#include "platform/scene.h"
#include "platform/services/service_clock.h"
#include "platform/world.h"
#include "platform/services/services.h"
#include "platform/screen.h"
#include "playfield/boosters/booster.h"
#include "playfield/camera_controller.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/player/player.h"
#include "playfield/pools/booster_pool.h"
#include "playfield/pools/effect_pool.h"
#include "support/allocation_counter.h"
#include "support/temp_folder.h"

namespace {

using namespace platform;
using game::playfield::Player;

constexpr int kKillEffects = 30;
constexpr int kBoosters = 6;
constexpr float kEffectsStayOutSeconds = 1000;  // out for the whole measurement
constexpr int kSettleFrames = 90;               // the wave's one second of spawning, and a little more
constexpr int kMaxStartFrames = 2000;
constexpr float kDragRadiusPixels = 60;

class Peak {
public:
    Peak() {
        ResetEngine();
        Paths::SetDataDirOverride(folder_.Path());
        PlayerPrefs::UseMemoryStore();
        services::ServiceClock::FollowFrames(true);
        auto backend = std::make_unique<headless::HeadlessBackend>();
        backend_ = backend.get();
        engine_ = std::make_unique<Engine>(std::move(backend));
        services::InstallLocalServices({services::AdMode::Instant, false});
        content::BootOptions boot;
        boot.headless = true;
        content::Boot(boot);
    }
    ~Peak() { ResetEngine(); }

    // Up to the gameplay scene with the creature placed; false if it never came.
    bool OpenField() {
        for (int i = 0; i < kMaxStartFrames && !SceneManager::GetSceneByName("Menu"); ++i) engine_->RunFrame();
        game::framework::MessageSystem::TriggerEvent(game::framework::MessageKey::SceneManager::ChangeScene,
                                                     game::framework::SceneName::Gameplay);
        for (int i = 0; i < kMaxStartFrames; ++i) {
            engine_->RunFrame();
            if (Player::instance && Player::instance->currentState && game::playfield::GameplayController::instance)
                return true;
        }
        return false;
    }

    void FillField() {
        Player& player = *Player::instance.Get();
        player.isShieldOn = true;
        player.canTakeDame = false;
        auto& director = *game::playfield::GameplayController::instance.Get();
        director.GeneralWaveEnemy(player.level);
        director.GeneralBoss(player.level + 5);
        auto* effects = game::playfield::EffectPool::instance.Get();
        for (int i = 0; i < kKillEffects; ++i) {
            const Vector2 at{static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6) - 2.0f};
            if (GameObject* effect = effects->GetEffectPooling(game::playfield::EffectType::KillEffect, at))
                effects->ReturnPool(*effect, kEffectsStayOutSeconds);
        }
        auto* boosters = game::playfield::BoosterPool::instance.Get();
        auto* camera = game::playfield::CameraController::instance.Get();
        for (int i = 0; i < kBoosters; ++i) {
            const auto kind = static_cast<game::rules::BoosterType>(i);
            const Vector2 top = camera->TopPoints()[static_cast<std::size_t>(i) % camera->TopPoints().size()];
            if (auto* booster = boosters->GetBoosterPooling(kind, top)) booster->Init(top, 0, player.level);
        }
        HoldDrag(true);
        for (int i = 0; i < kSettleFrames; ++i) Frame();
    }

    // One frame with the finger held, circling slowly round the screen's centre.
    void Frame() {
        HoldDrag(false);
        engine_->RunFrame();
    }
    void EmptyFrame() { engine_->RunFrame(); }

private:
    void HoldDrag(bool press) {
        const float angle = static_cast<float>(frame_++) * 0.05f;
        const Vector2 centre{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
        PointerState pointer;
        pointer.down = press;
        pointer.held = true;
        pointer.position = centre + Vector2{std::cos(angle), std::sin(angle)} * kDragRadiusPixels;
        backend_->QueuePointer(pointer);
    }

    testing_support::TempFolder folder_;
    headless::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
    int frame_ = 0;
};

template <class Run>
void Measure(benchmark::State& state, Run run) {
    std::uint64_t allocations = 0;
    for (auto _ : state) allocations += bench_support::AllocationsDuring(run);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_EmptyFrameFloor(benchmark::State& state) {
    ResetEngine();
    Engine engine(std::make_unique<headless::HeadlessBackend>());
    engine.RunFrame();
    Measure(state, [&] { engine.RunFrame(); });
    ResetEngine();
}

void BM_PeakPlayFieldFrame(benchmark::State& state) {
    Peak peak;
    if (!peak.OpenField()) {
        state.SkipWithError("the play field never opened");
        return;
    }
    peak.FillField();
    Measure(state, [&] { peak.Frame(); });
    // What was on the field at the end, to show the frame measured was a full one.
    state.counters["monsters_listed"] =
        static_cast<double>(game::playfield::GameplayController::instance->monsterList->size());
    state.counters["live_components"] = static_cast<double>(World::LiveComponents().size());
}

// Three hundred frames are five seconds of play: the wave is still crossing throughout.
BENCHMARK(BM_EmptyFrameFloor)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PeakPlayFieldFrame)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
