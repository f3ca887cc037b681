#include "platform/backend/web/frame_loop.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/backend/web/page.h"
#include "platform/backend/web/page_storage.h"
#include "platform/core/log.h"
#include "platform/time/frame_tally.h"

namespace platform::web {
namespace {
// How often the debug log says how fast the frames come, and the page hears the frames' tally.
constexpr int kFramesBetweenRates = 600;

struct Loop {
    Engine* engine = nullptr;
    WebBackend* backend = nullptr;
    FrameLoop::Options options;
    int frames = 0;
    bool running = false;
    double rateSince = 0;     // when the frame rate was last said
    int animationFrames = 0;  // since then
    double lastAnimationFrame = 0;
    bool hidden = false;  // the page is in the background
    double lastUndrawnStep = 0;  // how long the last engine frame that drew nothing took
    double lastDrawnStep = 0;    // and the last that drew
    bool counting = false;
    FrameTally tally;  // of the animation frames since counting began
};

Loop& L() {
    static Loop loop;
    return loop;
}

void End() {
    Loop& loop = L();
    if (!loop.running) return;
    loop.running = false;
    emscripten_cancel_main_loop();
    if (loop.counting) Page::Tell("frames", loop.tally.Json());
    loop.engine->EndRun();
    PageStorage::Sync();
    if (loop.options.ended) loop.options.ended();
}

// One engine frame; false once the loop is over.
bool Step() {
    Loop& loop = L();
    bool more = false;
    try {
        more = loop.engine->RunFrame();
    } catch (const std::exception& e) {
        LogError("level-eater stopped: {}", e.what());
        Page::Tell("error", e.what());
        End();
        return false;
    }
    if (++loop.frames % kFramesBetweenRates == 0) {
        const double now = emscripten_get_now();
        LogDebug("{} frames: {:.0f} a second in {} animation frames a second", loop.frames,
                 kFramesBetweenRates * 1000 / (now - loop.rateSince),
                 std::lround(loop.animationFrames * 1000 / (now - loop.rateSince)));
        loop.rateSince = now;
        loop.animationFrames = 0;
    }
    if (!more || (loop.options.maxFrames > 0 && loop.frames >= loop.options.maxFrames)) {
        End();
        return false;
    }
    return true;
}

// One engine frame, timed into `took`; false once the loop is over.
bool TimedStep(double& took) {
    const double start = emscripten_get_now();
    const bool more = Step();
    took = emscripten_get_now() - start;
    return more;
}

// On fast fixed steps the game waits for the pictures the browser encodes or decodes: the next
// engine frame hears of the written or read picture, as it would headless, where the frame that
// asks also does the work, however long the browser took.
bool HeldForPictures() {
    const Loop& loop = L();
    return loop.options.fastFixedSteps && loop.backend->PicturesPending();
}

// Fast fixed steps: engine frames that do not draw while the next one and the drawn one after it
// still fit in `budget`, each guessed from the last of its kind, then one that draws. A long frame
// (a scene's load) is no guess for the next ones: where it left no room for any, the guess halves
// each callback until one fits again.
void RunSteps(double budget) {
    Loop& loop = L();
    const double start = emscripten_get_now();
    loop.backend->SkipDrawing(true);
    int undrawn = 0;
    while (emscripten_get_now() - start + loop.lastUndrawnStep + loop.lastDrawnStep < budget) {
        if (!TimedStep(loop.lastUndrawnStep) || HeldForPictures()) return;
        ++undrawn;
    }
    if (undrawn == 0) loop.lastUndrawnStep /= 2;
    loop.backend->SkipDrawing(false);
    TimedStep(loop.lastDrawnStep);
}

void BackgroundChanged(int hidden);

void AnimationFrame() {
    Loop& loop = L();
    ++loop.animationFrames;
    // The browser draws no hidden or frozen page: an animation frame means the page is back, even
    // where its own events came out of order (a freeze told after the resume).
    if (loop.hidden) BackgroundChanged(0);
    const double start = emscripten_get_now();
    const double sinceLast = loop.lastAnimationFrame == 0 ? 0 : start - loop.lastAnimationFrame;
    loop.lastAnimationFrame = start;
    const int framesBefore = loop.frames;
    // The callback in which the loading ended ran on the loading's terms: the tally starts after it.
    const bool counted = loop.counting;
    // Held for pictures, the callback runs no engine frame: the screen keeps the last one drawn.
    if (!loop.options.fastFixedSteps)
        Step();
    else if (!HeldForPictures())
        RunSteps(counted ? FrameLoop::kStepsMilliseconds
                         : std::clamp(sinceLast / 2, FrameLoop::kStepsMilliseconds,
                                      FrameLoop::kLoadingStepsMilliseconds));
    if (!loop.running || !counted) return;
    const double took = emscripten_get_now() - start;
    loop.tally.Add(took);
    if (took > FrameTally::kBudgetMilliseconds)
        LogDebug("animation frame {} took {:.1f} ms for engine frames {} to {}", loop.tally.frames(), took,
                 framesBefore + 1, loop.frames);
    if (loop.tally.frames() % kFramesBetweenRates == 0) Page::Tell("frames", loop.tally.Json());
}

void BackgroundChanged(int hidden) {
    Loop& loop = L();
    if (!loop.running) return;
    const bool wasHidden = loop.hidden;
    loop.hidden = hidden != 0;
    loop.backend->SetHidden(loop.hidden);
    if (!loop.hidden) return;
    // The browser calls no animation frame while the page is hidden: this frame tells the game,
    // which pauses and saves, and what it saved is written at once. Hidden again (left, then
    // frozen) only writes.
    if (!wasHidden) {
        loop.backend->SkipDrawing(false);
        if (!Step()) return;
    }
    PageStorage::Sync();
}
}  // namespace

void FrameLoop::Start(Engine& engine, WebBackend& backend, Options options) {
    Loop& loop = L();
    loop.engine = &engine;
    loop.backend = &backend;
    loop.options = std::move(options);
    loop.frames = 0;
    loop.hidden = false;
    loop.running = true;
    loop.counting = false;
    loop.tally = {};
    loop.rateSince = emscripten_get_now();
    Page::FollowBackground(&BackgroundChanged);
    // 0 frames a second: the browser's animation frames; no simulated infinite loop, so the caller
    // returns (and main with it) and the page's event loop calls back from then on.
    emscripten_set_main_loop(&AnimationFrame, 0, 0);
}

void FrameLoop::CountFrames() {
    L().counting = true;
}

}  // namespace platform::web
