#include "platform/backend/sdl/sdl_input.h"

#include "platform/ui/text_input.h"

namespace platform::sdl {
namespace {
// Keys that a text field being typed in keeps to itself count only when nothing is typed.
std::uint32_t KeyBit(SDL_Keycode code, bool typing) {
    switch (code) {
        case SDLK_ESCAPE:
            return KeyboardState::Bit(Key::Escape);
        case SDLK_F11:
            return KeyboardState::Bit(Key::F11);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return typing ? 0 : KeyboardState::Bit(Key::Enter);
        case SDLK_SPACE:
            return typing ? 0 : KeyboardState::Bit(Key::Space);
        case SDLK_TAB:
            return typing ? 0 : KeyboardState::Bit(Key::Tab);
        default:
            return 0;
    }
}

// A window point (top-left origin, window coordinates) as a canvas point.
Vector2 ToCanvas(const SdlInput::Placement& placement, Sint32 windowX, Sint32 windowY) {
    return placement.canvas.ToCanvas({static_cast<float>(windowX) * placement.pointScale,
                                      static_cast<float>(windowY) * placement.pointScale});
}

Vector2 FingerToCanvas(const SdlInput::Placement& placement, const SDL_TouchFingerEvent& finger) {
    SDL_Rect area = placement.fingerArea;
    if (area.w <= 0 || area.h <= 0) area = {0, 0, placement.outputWidth, placement.outputHeight};
    return placement.canvas.ToCanvas({static_cast<float>(area.x) + finger.x * static_cast<float>(area.w),
                                      static_cast<float>(area.y) + finger.y * static_cast<float>(area.h)});
}

void Press(PointerState& frame, Vector2 at) {
    frame.down = true;
    frame.held = true;
    frame.position = at;
}

void Release(PointerState& frame, Vector2 at) {
    frame.up = true;
    frame.held = false;
    frame.position = at;
}
}  // namespace

void SdlInput::BeginFrame() {
    frame_ = {false, pointer_.held, false, pointer_.position};
    keyboard_.down = 0;
    if (ui::TextInput::isRequested() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (ui::TextInput::isRequested())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

bool SdlInput::Handle(const SDL_Event& e, const Placement& placement, FrameEvents& events) {
    const bool typing = SDL_IsTextInputActive() == SDL_TRUE;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerHeld_)
                break;
            mouseHeld_ = true;
            fingerLast_ = false;
            // Keep the release even when it happens outside the window.
            SDL_CaptureMouse(SDL_TRUE);
            Press(frame_, ToCanvas(placement, e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_)
                break;
            mouseHeld_ = false;
            SDL_CaptureMouse(SDL_FALSE);
            Release(frame_, ToCanvas(placement, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerHeld_) break;
            fingerLast_ = false;
            mouseInside_ = true;  // moving over the window, whatever came before
            frame_.position = ToCanvas(placement, e.motion.x, e.motion.y);
            break;
        case SDL_FINGERDOWN:
            if (fingerHeld_ || mouseHeld_) break;
            fingerHeld_ = true;
            fingerLast_ = true;
            finger_ = e.tfinger.fingerId;
            Press(frame_, FingerToCanvas(placement, e.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (fingerHeld_ && e.tfinger.fingerId == finger_)
                frame_.position = FingerToCanvas(placement, e.tfinger);
            break;
        case SDL_FINGERUP:
            if (!fingerHeld_ || e.tfinger.fingerId != finger_) break;
            fingerHeld_ = false;
            Release(frame_, FingerToCanvas(placement, e.tfinger));
            break;
        case SDL_TEXTINPUT:
            events.typed.push_back({ui::TextInput::Kind::Text, e.text.text});
            break;
        case SDL_KEYDOWN:
            // Editing keys repeat while held, like a text field's should.
            if (typing && e.key.keysym.sym == SDLK_BACKSPACE)
                events.typed.push_back({ui::TextInput::Kind::Backspace, {}});
            if (typing && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                events.typed.push_back({ui::TextInput::Kind::Submit, {}});
            if (e.key.repeat) break;
            keyboard_.down |= KeyBit(e.key.keysym.sym, typing);
            keyboard_.held |= KeyBit(e.key.keysym.sym, typing);
            break;
        case SDL_KEYUP:
            keyboard_.held &= ~KeyBit(e.key.keysym.sym, false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_ENTER) mouseInside_ = true;
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouseInside_ = false;
            return false;
        default:
            return false;
    }
    return true;
}

void SdlInput::EndFrame(FrameEvents& events) {
    // A press and release inside one frame show as both, and the pointer as not held.
    frame_.held = mouseHeld_ || fingerHeld_;
    frame_.hovering = mouseInside_ && !fingerLast_;
    pointer_ = frame_;
    events.keyboard = keyboard_;
    events.pointer = frame_;
    if (!scripted_.empty()) {
        events.pointer = scripted_.front();
        scripted_.pop_front();
    }
}

}  // namespace platform::sdl
