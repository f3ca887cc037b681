#include "platform/backend/web/frame_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <exception>
#include <utility>

#include "platform/backend/web/page.h"
#include "platform/backend/web/page_storage.h"
#include "platform/core/log.h"

namespace platform::web {
namespace {
// How much of the running mean a new step's time makes up.
constexpr double kStepAveraging = 0.2;

struct Loop {
    Engine* engine = nullptr;
    WebBackend* backend = nullptr;
    FrameLoop::Options options;
    int frames = 0;
    bool running = false;
    double stepMilliseconds = 0;  // running mean of an engine frame that does not draw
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
    ++loop.frames;
    if (!more || (loop.options.maxFrames > 0 && loop.frames >= loop.options.maxFrames)) {
        End();
        return false;
    }
    return true;
}

// Fast fixed steps: engine frames until the budget is spent, the last one drawn. An engine frame
// draws when the one after it would not fit, or when this one starts past the budget.
void RunSteps() {
    Loop& loop = L();
    const double start = emscripten_get_now();
    while (true) {
        const double stepStart = emscripten_get_now();
        const bool last = stepStart - start + 2 * loop.stepMilliseconds >= FrameLoop::kStepMilliseconds;
        loop.backend->SkipDrawing(!last);
        if (!Step() || last) return;
        const double took = emscripten_get_now() - stepStart;
        loop.stepMilliseconds += (took - loop.stepMilliseconds) * kStepAveraging;
    }
}

void AnimationFrame() {
    if (L().options.fastFixedSteps)
        RunSteps();
    else
        Step();
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (!event->hidden || !L().running) return EM_FALSE;
    // The browser calls no animation frame while the page is hidden: this frame tells the game.
    L().backend->SkipDrawing(false);
    if (Step()) PageStorage::Sync();
    return EM_FALSE;
}
}  // namespace

void FrameLoop::Start(Engine& engine, WebBackend& backend, Options options) {
    Loop& loop = L();
    loop.engine = &engine;
    loop.backend = &backend;
    loop.options = std::move(options);
    loop.frames = 0;
    loop.running = true;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &VisibilityChanged);
    // 0 frames a second: the browser's animation frames; no simulated infinite loop, so the caller
    // returns (and main with it) and the page's event loop calls back from then on.
    emscripten_set_main_loop(&AnimationFrame, 0, 0);
}

}  // namespace platform::web
