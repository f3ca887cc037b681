#include "platform/engine/engine.h"

#include "platform/input/application_pause.h"
#include "platform/audio/audio_wav_loader.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/physics/physics.h"
#include "platform/time/routine.h"
#include "platform/core/scene.h"
#include "platform/services/service_clock.h"
#include "platform/services/service_worker.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/core/world.h"

namespace platform {

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) { RegisterWavFileLoader(); }

Engine::~Engine() = default;

bool Engine::RunFrame() {
    MainThread::Drain();
    FrameEvents events = backend_->PollEvents();
    Input::SetPointerState(events.pointer);
    Input::SetKeyboardState(events.keyboard);
    for (const ui::TextInput::Entry& entry : events.typed) ui::TextInput::Enter(entry);
    for (bool focused : events.focusChanges) World::SendApplicationFocus(focused);
    for (bool paused : events.pauseChanges) ApplicationPause::Set(ApplicationPause::Source::Window, paused);
    if (events.quitRequested) quitRequested_ = true;

    Time::BeginFrame(backend_->FrameSeconds());
    services::ServiceClock::AdvanceTo(Time::unscaledTime());
    services::ServiceWorker::CatchUpWithFrames();
    SceneManager::AdvanceOperations();
    RunFixedSteps();
    World::RunStarts();
    World::RunUpdates();
    Routines::ResumeDue(false);
    TweenManager::Advance(Time::deltaTime(), Time::unscaledDeltaTime());
    World::RunLateUpdates();
    backend_->Draw();
    Routines::ResumeDue(true);
    backend_->EndOfFrame();
    // Start-up measurements look for this line (bench/startup.cpp).
    if (!firstFrameShown_) LogDebug("first frame shown");
    firstFrameShown_ = true;
    World::FlushDestroyed();
    return !quitRequested_;
}

void Engine::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    while (fixedAccumulator_ >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        World::RunFixedUpdates();
        Physics2D::Step(Time::fixedDeltaTime);
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
    }
    // After a long stall, drop the steps we could not run rather than spiral.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
}

void Engine::Run(int maxFrames) {
    for (int frame = 0; maxFrames == 0 || frame < maxFrames; ++frame)
        if (!RunFrame()) break;
    EndRun();
}

void Engine::EndRun() {
    World::SendApplicationQuit();
}

}  // namespace platform
