#pragma once
// The page's frame loop. The browser owns the loop: it calls back once per animation frame
// (requestAnimationFrame, through emscripten's main loop), and each call runs the engine's frame
// and returns, so nothing ever waits on the page's one thread. With fast fixed steps (the
// fixed-step option, whose every frame is the headless 1/60 s) a call runs as many engine frames
// as fit in kStepsMilliseconds, at least one, and only the last of them draws: the game then runs
// as fast as the machine allows, as headless does, and still shows every animation frame, while
// each call stays well within a 60th of a second (the next engine frame and the drawn one are
// guessed from the last of each; the rest of the 60th is the browser's). Until CountFrames() (the
// loading screen, whose frames also make the art a slice at a time) a call may take half the time
// between animation frames, up to kLoadingStepsMilliseconds, so the loading is not held to the
// animation frames' pace. While the browser reads and encodes a screen capture or decodes a
// picture (page_pictures.h), fast fixed steps run no engine frame: the game hears of the picture in
// the frame after the one that asked, as headless, so the bot's runs stay those of its seed.
//
// When the page goes to the background (hidden, left for another page or closed, frozen) the
// browser stops calling back, so the loop runs one frame at once from the page's event (the
// application's pause notice reaches the game, which pauses a run under its pause popup and saves)
// and then has the data folder written through (page_storage.h). Back in front, the animation
// frames resume the game where it was, with the resume notice. The loop ends when the engine is asked to quit
// or after `maxFrames` frames: the quit notice goes out and `ended` runs. An exception out of a
// frame ends it too, logged and told to the page ("error").
//
// From CountFrames() on, each call's length is tallied (frame_tally.h), and the page hears the
// tally as a "frames" event every 600 calls and when the loop ends.
#include <functional>

#include "platform/backend/web/web_backend.h"
#include "platform/engine/engine.h"

namespace platform::web {

class FrameLoop {
public:
    static constexpr double kStepsMilliseconds = 8;
    static constexpr double kLoadingStepsMilliseconds = 100;

    struct Options {
        bool fastFixedSteps = false;
        int maxFrames = 0;  // 0: until the engine is asked to quit
        std::function<void()> ended;
    };

    // Starts calling back at the next animation frame; returns at once. One loop at a time.
    static void Start(Engine& engine, WebBackend& backend, Options options);
    // From now on the animation frames' callbacks are tallied (the game is past its loading).
    static void CountFrames();
};

}  // namespace platform::web
