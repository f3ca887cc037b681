// Frame times through the flow from launch as a player goes: boot, the loading screen, the home
// screen (the play button pressed after half a second) and the play field, headless (frames as the
// game runs them there: no drawing) and in a window (a private Xvfb where there is no display).
// A frame's time is its own work: the engine's steps and the drawing commands, without the wait of
// the window's frame pacing and without showing the frame (which, in step with the display, waits
// for its refresh, and under Xvfb also rasterizes in software and copies the picture to the X
// server). Reported: the first frame, each screen's first frame, the longest frame after the first
// (the goal: none over 16.7 ms) and how many are over; for the window also the longest time taken
// to show a frame, the longest and the mean interval between frames (the pacing).
//
// Headless makes nothing ahead and no sound (content/boot.h): each screen's first frame makes the
// art it loads (but draws none of it, as nothing reads its pixels), and the loading screen's last frame,
// which in a window may wait for the music, is reported on its own. The background track is kept for the
// whole process once made, so only the window's first run makes it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "content/boot.h"
#include "content/scenes/menu_scene.h"
#include "content/sounds/register_sounds.h"
#include "framework/custom_scene_manager.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine/engine.h"
#include "platform/core/engine_reset.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/core/object_finder.h"
#include "support/child_process.h"
#include "support/scene_flow.h"

namespace {
using namespace platform;
using game::framework::SceneName;
using Clock = std::chrono::steady_clock;
using bench_support::CurrentScene;
using bench_support::kFrameBudgetMs;

constexpr int kMaxFrames = 60 * 20;
constexpr int kFramesOnTheHomeScreen = 30;
constexpr int kFramesOnThePlayField = 120;

// The backend, with the time of its frame pacing and of showing the frame measured, so that a
// frame's own work can be told from the wait for its turn and for the display.
class TimedBackend : public Backend {
public:
    explicit TimedBackend(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}
    FrameEvents PollEvents() override { return backend_->PollEvents(); }
    float FrameSeconds() override {
        const auto from = Clock::now();
        const float seconds = backend_->FrameSeconds();
        pacingMs_ = Since(from);
        return seconds;
    }
    void Draw() override { backend_->Draw(); }
    void EndOfFrame() override {
        const auto from = Clock::now();
        backend_->EndOfFrame();
        showingMs_ = Since(from);
    }
    double pacingMs() const { return pacingMs_; }
    double showingMs() const { return showingMs_; }

private:
    static double Since(Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    }
    std::unique_ptr<Backend> backend_;
    double pacingMs_ = 0, showingMs_ = 0;
};

bool Press(std::string_view name) {
    for (auto* button : FindObjectsOfType<ui::Button>())
        if (button->gameObject().name() == name && button->IsInteractable()) {
            button->onClick.Invoke();
            return true;
        }
    return false;
}

void RunTheFlow(benchmark::State& state, bool window) {
    ResetEngine();
    content::StartPreparing();
    std::unique_ptr<Backend> backend;
    if (window)
        backend = sdl::SdlBackend::Create({});
    else
        backend = std::make_unique<headless::HeadlessBackend>();
    if (!backend) {
        state.SkipWithError("the window did not open");
        return;
    }
    auto timed = std::make_unique<TimedBackend>(std::move(backend));
    const TimedBackend& timing = *timed;
    Engine engine(std::move(timed));
    content::BootOptions options;
    options.headless = !window;

    std::map<SceneName, double> firstFrameOf;
    double first = 0, longest = 0, longestInterval = 0, longestShowing = 0, musicStartMs = 0, totalMs = 0;
    int overBudget = 0, onThePlayField = 0, frames = 0;
    for (auto _ : state) {
        content::Boot(options);
        SceneName shown = SceneName::None;
        int shownFor = 0;
        auto frameStart = Clock::now();
        for (; frames < kMaxFrames && onThePlayField < kFramesOnThePlayField; ++frames) {
            const bool musicStarts =
                CurrentScene() == SceneName::Loading && !content::sounds::IsBackgroundMusicMade();
            engine.RunFrame();
            const auto now = Clock::now();
            const double interval = std::chrono::duration<double, std::milli>(now - frameStart).count();
            const double ms = interval - timing.pacingMs() - timing.showingMs();
            totalMs += interval;
            frameStart = now;
            if (shown != CurrentScene()) {
                shown = CurrentScene();
                shownFor = 0;
            }
            // A scene is built as it loads: its first frame is the one after it became current.
            if (++shownFor == 2) firstFrameOf[shown] = ms;
            if (shown == SceneName::Menu && shownFor == kFramesOnTheHomeScreen)
                Press(content::scenes::kMenuPlayButton);
            if (shown == SceneName::Gameplay) ++onThePlayField;
            if (frames == 0) {
                first = ms;
                continue;
            }
            // The loading screen's last frame waits for the music if it is not made yet.
            if (musicStarts && CurrentScene() != SceneName::Loading) {
                musicStartMs = ms;
                continue;
            }
            longest = std::max(longest, ms);
            longestInterval = std::max(longestInterval, interval);
            longestShowing = std::max(longestShowing, timing.showingMs());
            if (ms > kFrameBudgetMs) ++overBudget;
        }
    }
    state.counters["first_frame_ms"] = first;
    state.counters["longest_later_frame_ms"] = longest;
    state.counters["frames_over_16.7ms"] = overBudget;
    state.counters["music_start_frame_ms"] = musicStartMs;
    state.counters["loading_first_ms"] = firstFrameOf[SceneName::Loading];
    state.counters["menu_first_ms"] = firstFrameOf[SceneName::Menu];
    state.counters["gameplay_first_ms"] = firstFrameOf[SceneName::Gameplay];
    state.counters["longest_showing_ms"] = longestShowing;
    state.counters["longest_interval_ms"] = longestInterval;
    state.counters["mean_interval_ms"] = totalMs / frames;
    ResetEngine();
}

void BM_FlowHeadless(benchmark::State& state) {
    RunTheFlow(state, false);
}
BENCHMARK(BM_FlowHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FlowInAWindow(benchmark::State& state) {
    bench_support::PrivateDisplay display;
    if (!display.ok()) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    RunTheFlow(state, true);
}
BENCHMARK(BM_FlowInAWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
