// A peak frame of the play field, headless, in the real gameplay scene: the director spawning as it
// does, a wave of twenty monsters and the boss on the field, thirty kill effects out, six boosters
// drifting and the creature steered by a held drag, eating what it meets. The creature is made
// invulnerable (a debug switch that no countdown or booster undoes), so that the frames measured are
// the peak's and never a death's: the paused game behind a lose popup. A frame is everything the
// engine does in it: spawning, movement, physics, skeleton updates, labels, tweens and routines,
// without drawing. The floor is the same engine's empty frame. Both report the heap allocations per
// frame: the frame's own, and every thread's.
//
// A hit and a death on the same full field are measured apart: the call that lands each and the
// frame that follows it, with their allocations.
//
// Drawing is measured apart: the same scene's draw list built and issued to a window's renderer
// through the SDL painter (on SDL's dummy video driver unless another is asked for), against the
// empty scene's, with the textures made or filled while measuring counted (a steady frame makes none).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "content/boot.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "framework/scene_name.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_painter.h"
#include "platform/engine/engine.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object_finder.h"
#include "platform/storage/paths.h"
#include "platform/storage/player_prefs.h"
#include "platform/render/renderer.h"
#include "platform/core/scene.h"
#include "platform/services/service_clock.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/services/services.h"
#include "platform/render/screen.h"
#include "playfield/boosters/booster.h"
#include "playfield/boosters/booster_pool.h"
#include "playfield/camera_controller.h"
#include "playfield/player/life_bar.h"
#include "playfield/director/gameplay_controller.h"
#include "playfield/monsters/monster.h"
#include "playfield/monsters/monster_pool.h"
#include "playfield/player/player.h"
#include "playfield/pools/effect_pool.h"
#include "ui/popups/choose_start_popup.h"
#include "support/allocation_counter.h"
#include "support/temp_folder.h"

namespace {

using namespace platform;
using game::playfield::Player;

// Waves come from display level 3 on; a mid-run level gives the wave its usual spread of levels.
constexpr int kPeakLevel = 4;
constexpr int kKillEffects = 30;
constexpr int kBoosters = 6;
constexpr float kEffectsStayOutSeconds = 1000;  // out for the whole measurement
constexpr float kFrameSeconds = 1.0f / 60;
// Long enough for the wave's spawning and for the boss's one arrival (its attack, the camera's shake
// and its effect growing), so that the frames measured are the steady ones that follow.
constexpr float kSettleSeconds = game::playfield::Monster::kBossAttackDelaySeconds +
                                 game::playfield::Monster::kBossAttackSeconds +
                                 game::playfield::Monster::kBossEffectGrowSeconds + 0.5f;
constexpr int kSettleFrames = static_cast<int>(kSettleSeconds / kFrameSeconds);
constexpr int kMaxStartFrames = 2000;
constexpr float kDragRadiusPixels = 60;
// Copies made ahead of the measurement, more than are ever out at once while it runs (the pools make
// nothing ahead themselves, and a copy made while measuring is a new object, not a frame's cost).
constexpr int kWarmMonsters = 64;
constexpr int kWarmLevels = kPeakLevel + 9;  // the wave's and the table's spawns reach this far above
constexpr int kWarmKillEffects = kKillEffects + 24;
constexpr int kWarmBoostersPerKind = 2;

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
            // The run starts at level 1, as the start popup's "no thanks" starts it.
            if (auto* start = FindObjectOfType<game::ui::ChooseStartPopup>(); start && start->IsShown())
                start->OnClickHide();
            // Headless, the scene's art is made as it loads, its pixels drawn only if read (content/boot.h).
            if (Player::instance && Player::instance->currentState && game::playfield::GameplayController::instance)
                return true;
        }
        return false;
    }

    // Every pool holds idle copies enough for the measurement, each once initialised as a spawn is
    // and, with `drawOnce`, drawn once while out, as every copy of a long run has been.
    void WarmPools(const std::function<void()>& drawOnce) {
        auto& director = *game::playfield::GameplayController::instance.Get();
        auto& monsters = *game::playfield::MonsterPool::instance.Get();
        auto& effects = *game::playfield::EffectPool::instance.Get();
        auto& boosters = *game::playfield::BoosterPool::instance.Get();
        for (int i = 0; i < kWarmMonsters; ++i) {
            // Every level the field shows around the peak's, so that each look has been seen once.
            const int level = i % kWarmLevels;
            if (auto* monster = monsters.GetMonsterPooling(director.monster, level)) {
                monster->field = director.field;
                monster->Init(level, {}, i == 0 ? game::playfield::MonsterType::Boss : game::playfield::MonsterType::Monster);
                monsters.ReturnPool(monster->gameObject(), 0);
            }
        }
        for (int i = 0; i < kWarmKillEffects; ++i)
            if (GameObject* effect = effects.GetEffectPooling(game::playfield::EffectType::KillEffect, {}))
                effects.ReturnPool(*effect, 0);
        for (int kind = 0; kind < static_cast<int>(game::playfield::BoosterPool::kTemplateCount); ++kind)
            for (int i = 0; i < kWarmBoostersPerKind; ++i)
                if (auto* booster = boosters.GetBoosterPooling(static_cast<game::rules::BoosterType>(kind), {}))
                    boosters.ReturnPool(booster->gameObject(), 0);
        if (drawOnce) drawOnce();
        for (int i = 0; i < 2; ++i) engine_->RunFrame();  // the returns are applied a frame later
    }

    // Copies the pools hold, idle or in use: it must not grow while measuring.
    static std::size_t PooledCopies() {
        std::size_t copies =
            game::playfield::MonsterPool::instance->CountOf(*game::playfield::GameplayController::instance->monster);
        copies += game::playfield::EffectPool::instance->CountOf(game::playfield::EffectType::KillEffect);
        for (int kind = 0; kind < static_cast<int>(game::playfield::BoosterPool::kTemplateCount); ++kind)
            copies += game::playfield::BoosterPool::instance->CountOf(static_cast<game::rules::BoosterType>(kind));
        return copies;
    }

    void FillField(const std::function<void()>& drawOnce = {}) {
        Player& player = *Player::instance.Get();
        player.InitPlayer(kPeakLevel);
        WarmPools(drawOnce);
        player.isInvulnerable = true;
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
            if (auto* booster = boosters->GetBoosterPooling(kind, top)) {
                booster->field = director.field;
                booster->Init(top, 0, player.level);
            }
        }
        HoldDrag(true);
        for (int i = 0; i < kSettleFrames; ++i) {
            QueueHeldDrag();
            Frame();
        }
    }

    // One frame with the finger held, circling slowly round the screen's centre. The pointer is
    // queued on the headless backend first: that is the harness's input, not the frame's work.
    void QueueHeldDrag() { HoldDrag(false); }
    void Frame() { engine_->RunFrame(); }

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

// The 99th percentile of a repetition's frames in milliseconds, which the browser's bench holds
// its page's 99th percentile against (a mean hides the rare long frames a percentile shows).
class FrameTimes {
public:
    void Add(std::chrono::duration<double> took) {
        times_.push_back(std::chrono::duration<double, std::milli>(took).count());
    }
    void Report(benchmark::State& state) {
        if (times_.empty()) return;
        std::sort(times_.begin(), times_.end());
        state.counters["p99_ms"] = times_[times_.size() * 99 / 100];
    }

private:
    std::vector<double> times_;
};

// The frame's own allocations are the benchmark thread's; those of other threads meanwhile are
// counted apart. The share of frames that allocated at all tells a steady frame's allocations from
// those of an event (a kill, say) spread over the frames.
template <class Prepare, class Run>
void Measure(benchmark::State& state, Prepare prepare, Run run) {
    std::uint64_t own = 0, framesAllocating = 0;
    const std::uint64_t allThreadsBefore = bench_support::AllocationCount();
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const std::uint64_t made = bench_support::ThisThreadAllocationsDuring(run);
        times.Add(std::chrono::steady_clock::now() - start);
        own += made;
        framesAllocating += made > 0 ? 1 : 0;
    }
    times.Report(state);
    const auto perFrame = [](std::uint64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["allocs_per_frame"] = perFrame(own);
    state.counters["share_of_frames_allocating"] = perFrame(framesAllocating);
    state.counters["allocs_per_frame_all_threads"] = perFrame(bench_support::AllocationCount() - allThreadsBefore);
}

void BM_EmptyFrameFloor(benchmark::State& state) {
    ResetEngine();
    Engine engine(std::make_unique<headless::HeadlessBackend>());
    for (int i = 0; i < kSettleFrames; ++i) engine.RunFrame();  // the physics world is made at its first step
    Measure(state, [] {}, [&] { engine.RunFrame(); });
    ResetEngine();
}

void BM_PeakPlayFieldFrame(benchmark::State& state) {
    Peak peak;
    if (!peak.OpenField()) {
        state.SkipWithError("the play field never opened");
        return;
    }
    peak.FillField();
    const std::size_t copiesBefore = Peak::PooledCopies();
    const Player& player = *Player::instance.Get();
    const int killsBefore = player.kill;
    Measure(state, [&] { peak.QueueHeldDrag(); }, [&] { peak.Frame(); });
    state.counters["copies_made_while_measuring"] = static_cast<double>(Peak::PooledCopies() - copiesBefore);
    // The creature ate throughout and never died: what was measured was the peak.
    state.counters["kills_while_measuring"] = player.kill - killsBefore;
    state.counters["creature_dead"] = player.isDead ? 1 : 0;
    // What was on the field at the end, to show the frame measured was a full one.
    state.counters["monsters_listed"] =
        static_cast<double>(game::playfield::GameplayController::instance->monsterList->size());
    state.counters["live_components"] = static_cast<double>(World::LiveComponents().size());
}

// The full field of BM_PeakPlayFieldFrame, with `land` (a hit, a death) measured in each frame: its
// call, then the frame. `restore` puts the creature back before each one, unmeasured.
template <class Land, class Restore>
void MeasureOnFullField(benchmark::State& state, Land land, Restore restore) {
    Peak peak;
    if (!peak.OpenField()) {
        state.SkipWithError("the play field never opened");
        return;
    }
    peak.FillField();
    Player& player = *Player::instance.Get();
    Measure(
        state,
        [&] {
            restore(player);
            peak.QueueHeldDrag();
        },
        [&] {
            land(player);
            peak.Frame();
        });
    restore(player);
}

// A stronger monster's hit, at full lives and with the short invulnerability of the last one over.
void BM_PeakPlayFieldHit(benchmark::State& state) {
    MeasureOnFullField(
        state,
        [](Player& player) {
            player.isInvulnerable = false;
            player.PlayerTakeDamage();
            player.isInvulnerable = true;
        },
        [](Player& player) {
            player.StopRoutine(player.countDownTakeDame);
            player.canTakeDame = true;
            player.life = Player::kMaxLife;
            if (player.fill) player.fill->SetFillAmount(1);
        });
}

// A death, as the boss deals it: its sound and animation, and the delayed lose popup set going
// (which the next restore cancels before it shows).
void BM_PeakPlayFieldDeath(benchmark::State& state) {
    MeasureOnFullField(
        state, [](Player& player) { player.PlayerDie(); },
        [](Player& player) {
            if (!player.isDead) return;
            TweenManager::Kill(player.gameObject());
            player.isDead = false;
            player.UpdateViewPlayer();
        });
}

// A window on SDL's renderer and the game's painter on it, the size of the headless screen.
class WindowPainter {
public:
    WindowPainter() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("peak", 0, 0, Screen::width(), Screen::height(), 0);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_) painter_ = std::make_unique<sdl::SdlPainter>(renderer_);
    }
    ~WindowPainter() {
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    WindowPainter(const WindowPainter&) = delete;
    WindowPainter& operator=(const WindowPainter&) = delete;

    sdl::SdlPainter* painter() { return painter_.get(); }
    // What the renderer still holds back is rasterised and shown: SDL's time, not the game's.
    void Present() { SDL_RenderPresent(renderer_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::SdlPainter> painter_;
};

// Each iteration runs `frame` unmeasured, then times building and issuing the draw list; the
// renderer presents after the clock has stopped.
template <class Frame>
void MeasureDrawing(benchmark::State& state, WindowPainter& window, Frame frame) {
    sdl::SdlPainter& painter = *window.painter();
    const auto draw = [&] { RenderFrame(painter, Color::Black()); };
    frame();
    draw();  // the first sight of each image and text is uploaded once
    window.Present();
    const std::uint64_t createdBefore = painter.texturesCreated(), uploadsBefore = painter.textureUploads();
    std::uint64_t allocations = 0;
    FrameTimes times;
    for (auto _ : state) {
        frame();
        const auto start = std::chrono::steady_clock::now();
        allocations += bench_support::ThisThreadAllocationsDuring(draw);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        times.Add(took);
        window.Present();
    }
    times.Report(state);
    const auto perFrame = [](std::uint64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["allocs_per_frame"] = perFrame(allocations);
    state.counters["textures_created"] = static_cast<double>(painter.texturesCreated() - createdBefore);
    state.counters["texture_uploads"] = static_cast<double>(painter.textureUploads() - uploadsBefore);
}

void BM_EmptyFrameDrawFloor(benchmark::State& state) {
    ResetEngine();
    Engine engine(std::make_unique<headless::HeadlessBackend>());
    WindowPainter window;
    if (!window.painter()) {
        state.SkipWithError("no window to draw in");
        return;
    }
    MeasureDrawing(state, window, [&] { engine.RunFrame(); });
    ResetEngine();
}

void BM_PeakPlayFieldDraw(benchmark::State& state) {
    Peak peak;
    WindowPainter window;
    if (!window.painter()) {
        state.SkipWithError("no window to draw in");
        return;
    }
    if (!peak.OpenField()) {
        state.SkipWithError("the play field never opened");
        return;
    }
    peak.FillField([&] { RenderFrame(*window.painter(), Color::Black()); });
    MeasureDrawing(state, window, [&] {
        peak.QueueHeldDrag();
        peak.Frame();
    });
    state.counters["live_renderers"] = static_cast<double>(Renderer::LiveRenderers().members().size());
}

// Three hundred frames are five seconds of play: the wave is still crossing throughout.
BENCHMARK(BM_EmptyFrameFloor)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PeakPlayFieldFrame)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PeakPlayFieldHit)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PeakPlayFieldDeath)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EmptyFrameDrawFloor)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime();
BENCHMARK(BM_PeakPlayFieldDraw)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true)->UseManualTime();

}  // namespace
