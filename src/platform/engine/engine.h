#pragma once
// The frame loop, the same for both backends:
//   0. the main-thread queue drains (notices posted by other threads, see main_thread.h)
//   1. backend events: the pointer and keys for this frame, typed text, focus and pause notices
//   2. time: real delta (measured, or a fixed 1/60 s headless) and scaled delta
//   3. scene loads and unloads advance
//   4. fixed steps of scaled time: FixedUpdate, the physics step, its trigger-enter notices
//   5. OnStart of components that came alive since the last frame
//   6. Update
//   7. routines whose wait is over resume
//   8. tweens advance (scaled or unscaled) and run their callbacks
//   9. LateUpdate
//  10. drawing
//  11. end-of-frame routines, then the backend's end of frame (screen captures read it here)
//  12. deferred destructions
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/text_input.h"

namespace platform {

// What the backend reports for one frame.
struct FrameEvents {
    PointerState pointer;
    KeyboardState keyboard;
    std::vector<ui::TextInput::Entry> typed;  // in order, for the focused input field
    std::vector<bool> focusChanges;  // in order: true = gained focus
    // In order: true = the window went to the background (platform/application_pause.h tells the
    // components, with the other things that can hold the application there).
    std::vector<bool> pauseChanges;
    bool quitRequested = false;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Gathers the events since the last frame.
    virtual FrameEvents PollEvents() = 0;
    // Real seconds that this frame stands for (headless: a fixed 1/60 s). May wait to keep the
    // target frame rate.
    virtual float FrameSeconds() = 0;
    virtual void Draw() = 0;
    virtual void EndOfFrame() {}
};

class Engine {
public:
    static constexpr int kMaxFixedStepsPerFrame = 8;

    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();

    // One whole frame; false once the application has been asked to quit.
    bool RunFrame();
    // Frames until quit or `maxFrames` (0 = no limit); sends the quit notice at the end.
    void Run(int maxFrames = 0);
    // The quit notice to the components, once the last frame has run: Run sends it itself, a loop
    // that calls RunFrame (the browser's) sends it when it ends.
    void EndRun();
    void RequestQuit() { quitRequested_ = true; }
    Backend& backend() { return *backend_; }

private:
    void RunFixedSteps();
    std::unique_ptr<Backend> backend_;
    float fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool firstFrameShown_ = false;
};

}  // namespace platform
