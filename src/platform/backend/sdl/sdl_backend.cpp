#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/input/device.h"
#include "platform/backend/sdl/audio_output.h"
#include "platform/backend/sdl/gamepad_rumble.h"
#include "platform/backend/sdl/sdl_canvas.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/window_fit.h"
#include "platform/backend/sdl/window_notices.h"
#include "platform/backend/sdl/window_size_check.h"
#include "platform/backend/sdl/x11_window_geometry.h"
#include "platform/backend/sdl/x11_window_watch.h"
#include "platform/core/log.h"
#include "platform/core/memory.h"
#include "platform/render/png_loader.h"
#include "platform/render/screen_capture.h"
#include "platform/time/time.h"

namespace platform::sdl {
namespace {
constexpr int kMinimumWindowSide = 180;
constexpr Color kBackgroundWithoutCamera = Color::Black();
constexpr double kMillisecondsPerSecond = 1000.0;
// While the window is minimised nothing is drawn and frames come this often: the game goes on (its
// real-time waits, notifications), but nobody watches.
constexpr int kMinimisedFrameRate = 10;
// Until the window manager has framed the window its frame is unknown: room for a usual title bar.
constexpr WindowFrame kAssumedFrame{40, 4, 4, 4};
// How long a shown window waits for the window manager to say how wide its frame is, to fit the
// window again with it; without a window manager no frame ever comes.
constexpr int kFrameWaitFrames = 120;
// A window to open fullscreen is first fitted as a window, so that it comes back from fullscreen
// whole; it goes fullscreen once its frame is known, or after this many frames without one.
constexpr int kFullscreenWaitFrames = 15;
// The pixels the painter lets go once uploaded are freed in the threads' allocator arenas, which
// keep them until trimmed: past this much, the allocator is trimmed in the wait for the next frame
// when there is room for it (a trim after a burst of uploads takes up to a few milliseconds), or
// after this many frames without room (presenting in step with the display leaves none).
constexpr std::size_t kReclaimAfterReleasedBytes = std::size_t{2} << 20;
constexpr double kReclaimRoomMilliseconds = 4;
constexpr int kReclaimWithoutRoomFrames = 60;

ScreenArea UsableAreaOf(SDL_Window* window) {
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0 && SDL_GetDisplayBounds(display, &bounds) != 0)
        return {0, 0, 0, 0};
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

ScreenArea DisplayAreaOf(SDL_Window* window) {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &bounds) != 0)
        return {0, 0, 0, 0};
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}
}  // namespace

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
    std::function<void()> endOfFrameHandler;

    SdlInput input;
    int windowedWidth = SdlWindowOptions::kDefaultWidth, windowedHeight = SdlWindowOptions::kDefaultHeight;
    int windowedX = SDL_WINDOWPOS_CENTERED, windowedY = SDL_WINDOWPOS_CENTERED;
    WindowSizeCheck sizeCheck;
    Uint64 sizeCheckTick = 0;
    // Set by Show: the size asked for, fitted again once the window manager's frame is known.
    int shownWidth = 0, shownHeight = 0;
    int frameWaitLeft = 0;
    bool fullscreenAfterFit = false;

    WindowNotices notices;
    std::unique_ptr<X11WindowWatch> windowWatch;  // none: not on X11

    bool vsync = false;  // presenting waits for the display's refresh
    Uint64 lastFrameTick = 0;
    Uint64 deadline = 0;
    std::uint64_t releasedAtReclaim = 0;  // the painter's released bytes at the last trim
    int framesWaitingToReclaim = 0;
    // Opening the sound device can take a tenth of a second (drivers tried in turn), so it opens
    // beside the first frames; until it is open the mixer follows the frames' real time. An SDL
    // thread, so that SDL tidies up what it keeps per thread.
    SDL_Thread* soundOpener = nullptr;
    std::unique_ptr<GamepadRumble> rumble;  // none: vibrations are only logged

    ~Impl() {
        if (soundOpener) SDL_WaitThread(soundOpener, nullptr);
        if (rumble && Device::vibrationOutput() == rumble.get()) Device::SetVibrationOutput(nullptr);
        rumble.reset();
        canvas.reset();
        // Cut off from the X server, SDL would wait for its answers forever (hiding the window
        // waits for the server to say it is hidden): the process's end frees it all instead.
        const bool connected = !windowWatch || !windowWatch->connectionLost();
        if (connected && renderer) SDL_DestroyRenderer(renderer);
        if (connected && window) SDL_DestroyWindow(window);
        windowWatch.reset();  // only now: the teardown above may still run into a lost window
        AudioOutput::Close();
        if (connected) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Destroyed or cut off from outside: nothing can be shown any more, and the run ends.
    bool WindowLost() const { return windowWatch && windowWatch->windowLost(); }

    // Trims the allocator once enough released pixels wait for it (see kReclaimAfterReleasedBytes),
    // given `idleMs` before the next frame is due; true when it trimmed.
    bool ReclaimReleasedPixels(double idleMs) {
        if (canvas->painter().releasedPixelBytes() - releasedAtReclaim < kReclaimAfterReleasedBytes) return false;
        if (idleMs < kReclaimRoomMilliseconds && ++framesWaitingToReclaim < kReclaimWithoutRoomFrames)
            return false;
        ReclaimMemory();
        releasedAtReclaim = canvas->painter().releasedPixelBytes();
        framesWaitingToReclaim = 0;
        return true;
    }

    bool IsMinimised() const { return notices.minimised(); }

    void HandleWindowEvent(const SDL_WindowEvent& e, FrameEvents& events) {
        switch (e.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                notices.FocusChanged(true, events);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                notices.FocusChanged(false, events);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                notices.MinimisedChanged(true, events);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                notices.MinimisedChanged(false, events);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (!IsFullscreen() && !sizeCheck.pending())
                    SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
                canvas->Fit();
                break;
            default:
                break;
        }
    }

    bool IsFullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    void ToggleFullscreen() {
        const bool on = !(IsFullscreen() || fullscreenAfterFit);
        fullscreenAfterFit = false;
        SetFullscreen(on);
    }

    void Place(int width, int height, const WindowFrame& frame) {
        const ScreenArea usable = UsableAreaOf(window);
        if (usable.width <= 0 || usable.height <= 0) {
            SDL_SetWindowSize(window, width, height);
        } else {
            const ScreenArea fitted = FitWindow(width, height, usable, frame, kMinimumWindowSide);
            if (fitted.width != width || fitted.height != height)
                LogInfo("window of {}x{} shrunk to {}x{} to fit the screen's {}x{}", width, height, fitted.width,
                        fitted.height, usable.width, usable.height);
            SDL_SetWindowSize(window, fitted.width, fitted.height);
            SDL_SetWindowPosition(window, fitted.x, fitted.y);
        }
        SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    }
    void SetFullscreen(bool on) {
        if (on && !IsFullscreen()) SDL_GetWindowPosition(window, &windowedX, &windowedY);
        if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            LogWarning("cannot switch fullscreen ({})", SDL_GetError());
        sizeCheckTick = SDL_GetTicks64();
        Apply(sizeCheck.Switched(on));
        canvas->Fit();
    }

    // For a moment after a switch: whether the window really took the size SDL draws for.
    void FollowRealSize() {
        if (!sizeCheck.pending()) return;
        const Uint64 now = SDL_GetTicks64();
        const auto seconds =
            static_cast<float>(static_cast<double>(now - sizeCheckTick) / kMillisecondsPerSecond);
        sizeCheckTick = now;
        WindowSize believed;
        SDL_GetWindowSize(window, &believed.width, &believed.height);
        const WindowSize real = X11WindowSize(window).value_or(believed);
        const WindowSizeFix fix = sizeCheck.Step(seconds, believed, real);
        if (fix == WindowSizeFix::None) return;
        LogInfo("the window is {}x{} where {}x{} was asked for: {}", real.width, real.height, believed.width,
                believed.height,
                fix == WindowSizeFix::CoverDisplay ? "it covers the screen itself" : "drawing for its size");
        Apply(fix, real);
        canvas->Fit();
    }
    void Apply(WindowSizeFix fix, WindowSize real = {}) {
        switch (fix) {
            case WindowSizeFix::None:
                break;
            case WindowSizeFix::CoverDisplay:
                X11MoveResizeWindow(window, DisplayAreaOf(window));
                break;
            case WindowSizeFix::AdoptRealSize:
                SDL_SetWindowSize(window, real.width, real.height);
                break;
            case WindowSizeFix::RestoreWindowed:
                SDL_SetWindowSize(window, windowedWidth, windowedHeight);
                SDL_SetWindowPosition(window, windowedX, windowedY);
                break;
        }
    }

    // Once the window manager says how wide its frame is, the window fits again with it, so that
    // the title bar stays on the screen.
    void FitToKnownFrame() {
        if (frameWaitLeft <= 0) return;
        --frameWaitLeft;
        WindowFrame frame;
        const bool known =
            SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
            frame.top > 0;
        if (known) {
            frameWaitLeft = 0;
            if (!IsFullscreen()) Place(shownWidth, shownHeight, frame);
        }
        if (fullscreenAfterFit && (known || kFrameWaitFrames - frameWaitLeft >= kFullscreenWaitFrames)) {
            fullscreenAfterFit = false;
            SetFullscreen(true);
        }
    }
};

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlWindowOptions& options) {
    // Touch is read as touch; the mouse never pretends to be a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogWarning("cannot start video ({})", SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.startHidden) flags |= SDL_WINDOW_HIDDEN;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(options.width, kMinimumWindowSide),
                                    std::max(options.height, kMinimumWindowSide), flags);
    if (!impl->window) {
        LogWarning("cannot open a window ({})", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, kMinimumWindowSide, kMinimumWindowSide);
    if (!options.fullscreen) SDL_GetWindowSize(impl->window, &impl->windowedWidth, &impl->windowedHeight);
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        LogWarning("cannot draw in the window ({})", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    impl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    LogInfo("window open on the '{}' video driver, drawing with '{}'{}", SDL_GetCurrentVideoDriver(),
            info.name, impl->vsync ? " in step with the display" : "");
    impl->windowWatch = X11WindowWatch::Start(impl->window);
    impl->canvas = std::make_unique<SdlCanvas>(impl->window, impl->renderer);
    impl->canvas->painter().ReleaseUploadedPixels();
    impl->soundOpener = SDL_CreateThread(
        [](void*) { return AudioOutput::Open() ? 0 : 1; }, "sound opener", nullptr);
    if (!impl->soundOpener) AudioOutput::Open();
    impl->rumble = GamepadRumble::Start();
    if (impl->rumble) Device::SetVibrationOutput(impl->rumble.get());
    PngLoader::Register();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    ScreenCapture::SetFrameReader(this, [this] { return impl_->canvas->Read(); });
}

SdlBackend::~SdlBackend() {
    ScreenCapture::ClearFrameReader(this);
}

void SdlBackend::SetEndOfFrameHandler(std::function<void()> handler) {
    impl_->endOfFrameHandler = std::move(handler);
}

void SdlBackend::SetFullscreen(bool fullscreen) {
    impl_->SetFullscreen(fullscreen);
}

bool SdlBackend::fullscreen() const {
    return impl_->IsFullscreen();
}

void SdlBackend::Show(const WindowPlacement& placement) {
    Impl& s = *impl_;
    if (s.IsFullscreen()) s.SetFullscreen(false);
    s.Place(placement.width, placement.height, kAssumedFrame);
    SDL_ShowWindow(s.window);
    s.shownWidth = placement.width;
    s.shownHeight = placement.height;
    s.frameWaitLeft = kFrameWaitFrames;
    s.fullscreenAfterFit = placement.fullscreen;
    s.FitToKnownFrame();
    s.canvas->Fit();
}

WindowPlacement SdlBackend::placement() const {
    return {impl_->windowedWidth, impl_->windowedHeight, impl_->IsFullscreen() || impl_->fullscreenAfterFit};
}

void SdlBackend::SetIcon(const Image& icon) {
    // The image's memory order is R, G, B, A, which SDL calls RGBA32 on any byte order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.data()), icon.width(),
                                                              icon.height(), 32, icon.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogWarning("cannot make the window's icon ({})", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(impl_->window, surface);
    SDL_FreeSurface(surface);
}

void SdlBackend::QueuePointer(const PointerState& state) { impl_->input.QueuePointer(state); }

FrameEvents SdlBackend::PollEvents() {
    Impl& s = *impl_;
    FrameEvents events;
    s.input.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Read afresh for each event: a resize among them moves the canvas.
        if (s.input.Handle(e, s.canvas->InputPlacement(), events)) {
            if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) s.ToggleFullscreen();
            continue;
        }
        switch (e.type) {
            case SDL_QUIT:
                events.quitRequested = true;
                break;
            case SDL_SYSWMEVENT:
                if (s.windowWatch) s.windowWatch->Notice(*e.syswm.msg);
                break;
            case SDL_WINDOWEVENT:
                s.HandleWindowEvent(e.window, events);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                if (s.rumble) s.rumble->Notice(e);
                break;
            default:
                break;
        }
    }
    if (s.WindowLost()) {
        events.quitRequested = true;
    } else {
        // Both ask the X server, which a lost window's connection may no longer answer.
        s.FitToKnownFrame();
        s.FollowRealSize();
    }
    s.input.EndFrame(events);
    return events;
}

float SdlBackend::FrameSeconds() {
    Impl& s = *impl_;
    const bool minimised = s.IsMinimised();
    int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kDefaultFrameRate;
    if (minimised) fps = std::min(fps, kMinimisedFrameRate);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto period = static_cast<Uint64>(frequency / fps);
    Uint64 now = SDL_GetPerformanceCounter();
    if (s.lastFrameTick == 0) {
        s.lastFrameTick = now;
        s.deadline = now + period;
        return 1.0f / static_cast<float>(fps);
    }
    // Presenting in step with the display already waited for it, unless the display refreshes
    // faster than the game asks for (or its wait does not really wait): then, and without vsync,
    // sleep out the rest of the frame. A plain sleep: the deadline moves on by whole periods, so
    // the rate holds on average even though a sleep may end a little late.
    const bool presentWaited = s.vsync && !minimised && s.deadline - std::min(now, s.deadline) < period / 2;
    // The wait is the time to trim the allocator in, when it needs it.
    const double leftMs =
        static_cast<double>(s.deadline - std::min(now, s.deadline)) / frequency * kMillisecondsPerSecond;
    if (s.ReclaimReleasedPixels(presentWaited ? 0 : leftMs)) now = SDL_GetPerformanceCounter();
    if (now < s.deadline && !presentWaited) {
        SDL_Delay(
            static_cast<Uint32>(static_cast<double>(s.deadline - now) / frequency * kMillisecondsPerSecond));
        now = SDL_GetPerformanceCounter();
    }
    const float seconds = static_cast<float>(static_cast<double>(now - s.lastFrameTick) / frequency);
    s.lastFrameTick = now;
    // Keep to the rhythm, but after a stall start afresh instead of rushing to catch up.
    s.deadline += period;
    if (s.deadline <= now) s.deadline = now + period;
    AudioMixer::Advance(seconds);  // only while no sound output is open: positions follow real time
    return seconds;
}

void SdlBackend::Draw() {
    Impl& s = *impl_;
    if (s.WindowLost() || s.IsMinimised()) return;
    s.canvas->DrawFrame(kBackgroundWithoutCamera);
}

void SdlBackend::EndOfFrame() {
    if (impl_->WindowLost()) return;
    if (impl_->endOfFrameHandler) impl_->endOfFrameHandler();
    if (!impl_->IsMinimised()) SDL_RenderPresent(impl_->renderer);
}

}  // namespace platform::sdl
