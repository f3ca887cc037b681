#pragma once
// The primary pointer (mouse button 0, or the first finger) and the few keys the desktop build
// answers to, as this frame sees them. The backend sets both at the first step of the frame; they
// do not change during the frame. Screen positions are in pixels with the origin at the lower left.
// While a full-screen overlay of a service (an advertisement, a store dialog) captures the pointer,
// everyone else sees it released where it is, and only the overlay reads it, through rawPointer().
// Main thread only.
#include <cstdint>

#include "platform/core/assert.h"
#include "platform/core/math.h"

namespace platform {

struct PointerState {
    bool down = false;  // went down this frame
    bool held = false;  // is down now
    bool up = false;    // went up this frame
    Vector2 position;   // last known position
    // A mouse over the window, so that what lies under it may show it (a finger is over nothing
    // once lifted). Never set while the pointer is captured.
    bool hovering = false;
};

// Keys the game may ask about: Escape closes the top popup or opens the in-run settings, Tab moves
// the focus between the buttons on top, Enter and Space press the focused or default button, F11
// toggles fullscreen (the window backend does that itself; the game sees the press too). Enter,
// Space and Tab are not keys while text is being typed.
enum class Key : std::uint8_t { Escape, F11, Enter, Space, Tab };

// Keys as bit sets (bit = the Key's value).
struct KeyboardState {
    std::uint32_t down = 0;  // went down this frame
    std::uint32_t held = 0;  // is down now

    static constexpr std::uint32_t Bit(Key key) { return 1u << static_cast<unsigned>(key); }
};

class Input {
public:
    static bool GetPointerDown() { return pointer().down; }
    static bool GetPointer() { return pointer().held; }
    static bool GetPointerUp() { return pointer().up; }
    static Vector3 pointerPosition() {
        LE_ASSERT_MAIN_THREAD();
        return state_.position;
    }
    static const PointerState& pointer() {
        LE_ASSERT_MAIN_THREAD();
        return captures_ > 0 ? released_ : state_;
    }
    static const PointerState& rawPointer() {
        LE_ASSERT_MAIN_THREAD();
        return state_;
    }

    // Captures nest: the pointer is free again once every capture is removed.
    static void AddPointerCapture();
    static void RemovePointerCapture();
    static bool pointerCaptured() {
        LE_ASSERT_MAIN_THREAD();
        return captures_ > 0;
    }
    static void ClearPointerCaptures();

    // Only one touch is tracked when off (the game turns it off at start).
    static bool multiTouchEnabled() {
        LE_ASSERT_MAIN_THREAD();
        return multiTouchEnabled_;
    }
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKeyDown(Key key) {
        LE_ASSERT_MAIN_THREAD();
        return (keyboard_.down & KeyboardState::Bit(key)) != 0;
    }
    static bool GetKey(Key key) {
        LE_ASSERT_MAIN_THREAD();
        return (keyboard_.held & KeyboardState::Bit(key)) != 0;
    }

    // Backend only: the pointer and keys for the frame that begins.
    static void SetPointerState(const PointerState& state);
    static void SetKeyboardState(const KeyboardState& state);

    // Back to the state at start: no pointer, no keys, no captures, multi-touch on.
    static void Reset();

private:
    static inline PointerState state_{};
    static inline PointerState released_{};
    static inline int captures_ = 0;
    static inline KeyboardState keyboard_{};
    static inline bool multiTouchEnabled_ = true;
};

}  // namespace platform
