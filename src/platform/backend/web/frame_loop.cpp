#include "platform/backend/web/frame_loop.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/backend/web/page.h"
#include "platform/backend/web/page_storage.h"
#include "platform/core/log.h"

namespace platform::web {
namespace {
// How often the debug log says how fast the frames come.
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

// Fast fixed steps: engine frames that do not draw until the budget is spent, then one that does.
void RunSteps(double budget) {
    Loop& loop = L();
    const double start = emscripten_get_now();
    loop.backend->SkipDrawing(true);
    while (emscripten_get_now() - start < budget)
        if (!Step()) return;
    loop.backend->SkipDrawing(false);
    Step();
}

void BackgroundChanged(int hidden);

void AnimationFrame() {
    Loop& loop = L();
    ++loop.animationFrames;
    // The browser draws no hidden or frozen page: an animation frame means the page is back, even
    // where its own events came out of order (a freeze told after the resume).
    if (loop.hidden) BackgroundChanged(0);
    const double now = emscripten_get_now();
    const double sinceLast = loop.lastAnimationFrame == 0 ? 0 : now - loop.lastAnimationFrame;
    loop.lastAnimationFrame = now;
    if (loop.options.fastFixedSteps)
        RunSteps(
            std::clamp(sinceLast / 2, FrameLoop::kStepMilliseconds, FrameLoop::kLongestStepMilliseconds));
    else
        Step();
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
    loop.rateSince = emscripten_get_now();
    Page::FollowBackground(&BackgroundChanged);
    // 0 frames a second: the browser's animation frames; no simulated infinite loop, so the caller
    // returns (and main with it) and the page's event loop calls back from then on.
    emscripten_set_main_loop(&AnimationFrame, 0, 0);
}

}  // namespace platform::web
