#include "platform/backend/web/web_backend.h"

#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/backend/sdl/audio_output.h"
#include "platform/backend/sdl/sdl_canvas.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/web/page.h"
#include "platform/backend/web/page_pictures.h"
#include "platform/core/log.h"
#include "platform/input/device.h"
#include "platform/render/png_loader.h"
#include "platform/render/screen_capture.h"
#include "platform/services/picture_files.h"
#include "platform/ui/text_input.h"

namespace platform::web {
namespace {
constexpr Color kBackgroundWithoutCamera = Color::Black();
constexpr double kMillisecondsPerSecond = 1000.0;
// The first frame has no earlier one to measure from.
constexpr float kFirstFrameSeconds = 1.0f / 60.0f;

// The phone's vibrator, where the browser offers it; elsewhere (iOS, a desktop) the device logs
// each request and drops it.
class PageVibration final : public VibrationOutput {
public:
    bool Vibrate(int milliseconds) override {
        const bool taken = Page::Vibrate(milliseconds);
        if (!taken && !said_) {
            said_ = true;
            LogInfo("vibration: this browser offers none (navigator.vibrate), so vibrations are only logged");
        }
        return taken;
    }
    void Stop() override { Page::Vibrate(0); }

private:
    bool said_ = false;
};

// What the player typed into the page's text field since the last frame.
std::vector<ui::TextInput::Entry>& Typed() {
    static std::vector<ui::TextInput::Entry> typed;
    return typed;
}

void TypedOnPage(int kind, const char* utf8) {
    switch (static_cast<Page::Typed>(kind)) {
        case Page::Typed::Text:
            Typed().push_back({ui::TextInput::Kind::Text, utf8});
            break;
        case Page::Typed::Backspace:
            Typed().push_back({ui::TextInput::Kind::Backspace, {}});
            break;
        case Page::Typed::Return:
            Typed().push_back({ui::TextInput::Kind::Submit, {}});
            break;
    }
}

// A press or a key of the player's own (not the bot's): a page's sound may start from then on.
bool IsGesture(const SDL_Event& e) {
    return e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN || e.type == SDL_KEYDOWN;
}
}  // namespace

struct WebBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::SdlCanvas> canvas;
    std::function<void()> endOfFrameHandler;
    sdl::SdlInput input;
    PageVibration vibration;

    bool focused = true;
    bool hidden = false;        // as the page last said (SetHidden)
    bool pausedNotice = false;  // what the last pause notice said
    bool keyboardShown = false;
    bool soundTried = false;
    double lastFrameMilliseconds = 0;
    bool skipDrawing = false;
    bool drawnThisFrame = false;

    ~Impl() {
        if (Device::vibrationOutput() == &vibration) Device::SetVibrationOutput(nullptr);
        sdl::AudioOutput::Close();
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void HandleWindowEvent(const SDL_WindowEvent& e, FrameEvents& events) {
        switch (e.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST: {
                const bool gained = e.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                if (gained != focused) events.focusChanges.push_back(focused = gained);
                break;
            }
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                canvas->Fit();
                break;
            default:
                break;
        }
    }

    void DrawFrame() {
        canvas->DrawFrame(kBackgroundWithoutCamera);
        drawnThisFrame = true;
    }

    RgbImage ReadFrame() {
        // WebGL keeps a frame's picture only until the page's script returns to the browser, so a
        // frame that skipped drawing is drawn now.
        if (!drawnThisFrame) DrawFrame();
        return canvas->Read();
    }

    void WriteFrame(const std::filesystem::path& file, ScreenCapture::WrittenHandler onWritten) {
        if (!drawnThisFrame) DrawFrame();
        // SDL holds back drawing commands until it must: the copy is to have the whole frame.
        SDL_RenderFlush(renderer);
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
        PagePictures::WriteScreen(canvas->box(), outputHeight, file, std::move(onWritten));
    }
};

namespace {
// A renderer on WebGL 2 where the browser has it (its frames can be read back without waiting:
// page_pictures.h), else on WebGL 1.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // No vsync flag: the browser's animation frames already pace the loop.
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return renderer;
    LogInfo("no WebGL 2 on this page ({}): drawing with WebGL 1", SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
}
}  // namespace

std::unique_ptr<WebBackend> WebBackend::Create() {
    // Touch is read as touch; SDL makes up no mouse from it, and the page stops the browser's own.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogWarning("cannot start video ({})", SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvasSelector, &cssWidth, &cssHeight);
    // An OpenGL window asking for ES 3 (WebGL 2), which SDL's renderer keeps: for a window of
    // another kind it would make one of ES 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Resizable with the page's style sizing the canvas: SDL follows the canvas's size on the page
    // and gives it as many pixels as the screen has under it.
    impl->window =
        SDL_CreateWindow("Level Eater", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                         std::max(static_cast<int>(cssWidth), 1), std::max(static_cast<int>(cssHeight), 1),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!impl->window) {
        LogWarning("cannot use the page's canvas ({})", SDL_GetError());
        return nullptr;
    }
    impl->renderer = CreateRenderer(impl->window);
    if (!impl->renderer) {
        LogWarning("cannot draw on the page's canvas ({})", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->renderer, &info);
    impl->canvas = std::make_unique<sdl::SdlCanvas>(impl->window, impl->renderer);
    LogInfo("drawing on the page's canvas with '{}', {}x{} pixels ({} per CSS pixel); screen captures {}, "
            "pictures decoded {}",
            info.name, impl->canvas->box().width, impl->canvas->box().height, impl->canvas->pointScale(),
            PagePictures::WritesScreens() ? "read and encoded off the frame" : "read and encoded in the frame",
            PagePictures::ReadsPictures() ? "off the frame" : "in the frame");
    Device::SetVibrationOutput(&impl->vibration);
    Page::SilenceWhileHidden();
    Typed().clear();
    Page::FollowKeyboard(&TypedOnPage);
    PngLoader::Register();
    return std::unique_ptr<WebBackend>(new WebBackend(std::move(impl)));
}

WebBackend::WebBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    ScreenCapture::SetFrameReader(this, [this] { return impl_->ReadFrame(); });
    if (PagePictures::WritesScreens())
        ScreenCapture::SetFrameWriter(this, [this](const std::filesystem::path& file,
                                                   ScreenCapture::WrittenHandler onWritten) {
            impl_->WriteFrame(file, std::move(onWritten));
        });
    if (PagePictures::ReadsPictures()) services::PictureFiles::SetPictureReader(this, &PagePictures::Read);
}

WebBackend::~WebBackend() {
    services::PictureFiles::ClearPictureReader(this);
    ScreenCapture::ClearFrameWriter(this);
    ScreenCapture::ClearFrameReader(this);
}

bool WebBackend::PicturesPending() const {
    return PagePictures::pending() > 0;
}

void WebBackend::SetEndOfFrameHandler(std::function<void()> handler) {
    impl_->endOfFrameHandler = std::move(handler);
}

void WebBackend::QueuePointer(const PointerState& state) {
    impl_->input.QueuePointer(state);
}

void WebBackend::SkipDrawing(bool skip) {
    impl_->skipDrawing = skip;
}

void WebBackend::SetHidden(bool hidden) {
    impl_->hidden = hidden;
}

FrameEvents WebBackend::PollEvents() {
    Impl& s = *impl_;
    FrameEvents events;
    s.drawnThisFrame = false;
    s.input.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!s.soundTried && IsGesture(e)) {
            s.soundTried = true;
            sdl::AudioOutput::Open();
        }
        // Read afresh for each event: a resize among them moves the canvas.
        if (s.input.Handle(e, s.canvas->InputPlacement(), events)) continue;
        if (e.type == SDL_QUIT) events.quitRequested = true;
        if (e.type == SDL_WINDOWEVENT) s.HandleWindowEvent(e.window, events);
    }
    // SDL on a page shows no on-screen keyboard: the page's own field does, and what is typed there
    // comes as the keyboard's text would.
    if (ui::TextInput::isRequested() != s.keyboardShown) Page::ShowKeyboard(s.keyboardShown = !s.keyboardShown);
    events.typed.insert(events.typed.end(), Typed().begin(), Typed().end());
    Typed().clear();
    // Hidden and shown again within one frame (the page opening in a browser that brings it to the
    // front) is no pause.
    if (s.hidden != s.pausedNotice) events.pauseChanges.push_back(s.pausedNotice = s.hidden);
    s.input.EndFrame(events);
    return events;
}

float WebBackend::FrameSeconds() {
    Impl& s = *impl_;
    const double now = emscripten_get_now();
    const float seconds = s.lastFrameMilliseconds == 0
                              ? kFirstFrameSeconds
                              : static_cast<float>((now - s.lastFrameMilliseconds) / kMillisecondsPerSecond);
    s.lastFrameMilliseconds = now;
    AudioMixer::Advance(seconds);  // only while no sound output is open: positions follow real time
    return seconds;
}

void WebBackend::Draw() {
    if (!impl_->skipDrawing) impl_->DrawFrame();
}

void WebBackend::EndOfFrame() {
    if (impl_->endOfFrameHandler) impl_->endOfFrameHandler();
    if (impl_->drawnThisFrame) SDL_RenderPresent(impl_->renderer);
}

}  // namespace platform::web
