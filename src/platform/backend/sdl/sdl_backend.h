#pragma once
// The window backend: a resizable portrait window drawn with SDL's renderer, the mouse and the first
// finger as the primary pointer (a mouse over the window hovers), Escape, Tab, Enter, Space and F11
// as keys (F11 also toggles fullscreen; Tab, Enter and Space are left to a text field being typed
// in), focus and
// minimising as the application's focus and pause notices, the sound output opened beside the first
// frames, and frames paced to Time::targetFrameRate() (60 when the game asks for none): by the
// display's refresh where the renderer presents in step with it, by a plain sleep otherwise. While
// the window is minimised nothing is drawn or presented and frames come at most 10 times a second.
// While the window is open the game's vibrations go to the gamepads plugged in (gamepad_rumble.h).
//
// The canvas keeps the portrait aspect of 1080 × 1920: a window of another shape shows it
// letterboxed, and Screen is the canvas in output pixels. It follows the window's real size, also
// where no window manager carries out a switch to or from fullscreen (window_size_check.h). Pointer positions are mapped into the
// canvas (origin at its lower left), so outside it they fall below zero or beyond its size.
// A frame is drawn at the drawing step and shown after the end-of-frame step, so a capture at the
// end of the frame reads the finished picture.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/render/sprite.h"

namespace platform::sdl {

struct SdlWindowOptions {
    static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;

    int width = kDefaultWidth, height = kDefaultHeight;
    bool fullscreen = false;
    std::string title = "Level Eater";
    // Opened hidden, for Show() to place once the size to open at is known.
    bool startHidden = false;
};

// The window's size when not fullscreen (window coordinates) and whether it is fullscreen: what a
// later launch opens with.
struct WindowPlacement {
    int width = SdlWindowOptions::kDefaultWidth, height = SdlWindowOptions::kDefaultHeight;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

class SdlBackend final : public Backend {
public:
    static constexpr int kCanvasWidth = 1080, kCanvasHeight = 1920;  // the portrait shape, not a size
    static constexpr int kDefaultFrameRate = 60;

    // The window, or none (a warning logged) when there is no display to open it on.
    static std::unique_ptr<SdlBackend> Create(const SdlWindowOptions& options);
    ~SdlBackend() override;

    void SetEndOfFrameHandler(std::function<void()> handler);
    // A scripted pointer state for the coming frame, one per frame (the autoplay bot's finger): the
    // game sees it instead of the mouse and the touch screen, which are followed on as ever and
    // count again in the first frame without one. The OS pointer itself never moves.
    void QueuePointer(const PointerState& state);
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    // Sizes the window as `placement` says, shrunk to fit the screen it is on (title bar
    // included) and centred there, and shows it. It fits again once the window manager says how
    // wide its frame is (within the first frames); a fullscreen placement goes fullscreen then, so
    // that the window comes back from fullscreen whole.
    void Show(const WindowPlacement& placement);
    WindowPlacement placement() const;
    // The picture the desktop shows for the window (task bar, title bar).
    void SetIcon(const Image& icon);

    FrameEvents PollEvents() override;
    float FrameSeconds() override;
    void Draw() override;
    void EndOfFrame() override;

private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
