// The window backend on SDL's display-less video driver, fed with the events a desktop would send.
#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "platform/core/engine_reset.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/text_input.h"

namespace {

using platform::FrameEvents;
using platform::Input;
using platform::Key;
using platform::Screen;
using platform::Vector2;

class SdlBackendTest : public testing::Test {
protected:
    SdlBackendTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::ResetEngine();
        // 800 × 960: the 540 × 960 canvas with bars of 130 pixels left and right.
        backend = platform::sdl::SdlBackend::Create({800, 960, false, "test"});
    }
    ~SdlBackendTest() override {
        backend.reset();
        platform::ResetEngine();
    }

    static void PushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    static void PushMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    static void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void PushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        SDL_PushEvent(&e);
    }
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<platform::sdl::SdlBackend> backend;
};

TEST_F(SdlBackendTest, TheCanvasIsTheScreenAndTheMouseIsMappedIntoIt) {
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);

    PushButton(SDL_MOUSEBUTTONDOWN, 130 + 270, 160);
    FrameEvents events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.down);
    EXPECT_TRUE(events.pointer.held);
    EXPECT_EQ(events.pointer.position, (Vector2{270, 800}));

    PushMotion(130, 960);
    events = backend->PollEvents();
    EXPECT_FALSE(events.pointer.down);
    EXPECT_TRUE(events.pointer.held);
    EXPECT_EQ(events.pointer.position, (Vector2{0, 0}));

    PushButton(SDL_MOUSEBUTTONUP, 20, 480);  // released over the left bar
    events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.up);
    EXPECT_FALSE(events.pointer.held);
    EXPECT_LT(events.pointer.position.x, 0);

    // A click inside one frame shows as both down and up.
    PushButton(SDL_MOUSEBUTTONDOWN, 400, 480);
    PushButton(SDL_MOUSEBUTTONUP, 400, 480);
    events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.down);
    EXPECT_TRUE(events.pointer.up);
    EXPECT_FALSE(events.pointer.held);
}

// The bot's finger: in the frame it is queued for, the game sees it instead of the mouse, which is
// still followed and shows again in the next frame.
TEST_F(SdlBackendTest, AScriptedPointerStandsInForTheMouseForItsFrame) {
    ASSERT_NE(backend, nullptr);
    PushButton(SDL_MOUSEBUTTONDOWN, 130 + 270, 160);
    backend->QueuePointer({true, true, false, {10, 20}});
    FrameEvents events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.down);
    EXPECT_EQ(events.pointer.position, (Vector2{10, 20}));

    PushMotion(130, 960);
    events = backend->PollEvents();
    EXPECT_FALSE(events.pointer.down);
    EXPECT_TRUE(events.pointer.held);
    EXPECT_EQ(events.pointer.position, (Vector2{0, 0}));
}

TEST_F(SdlBackendTest, OnlyTheFirstFingerSteers) {
    ASSERT_NE(backend, nullptr);
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    FrameEvents events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.down);
    EXPECT_EQ(events.pointer.position, (Vector2{270, 480}));

    PushFinger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);
    PushFinger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.held);
    EXPECT_FALSE(events.pointer.up);
    EXPECT_EQ(events.pointer.position, (Vector2{270, 480}));

    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.up);
    EXPECT_EQ(events.pointer.position, (Vector2{270, 720}));
}

// SDL's renderer hands finger positions over as fractions of its viewport (the canvas), not of the
// window: a touch off the middle of a window with bars lands where it touched.
TEST_F(SdlBackendTest, AFingerLandsWhereItTouchesInAWindowWithBars) {
    ASSERT_NE(backend, nullptr);
    PushFinger(SDL_FINGERDOWN, 7, 200.0f / 800, 0.75f);  // 70 pixels into the canvas, 240 from its foot
    FrameEvents events = backend->PollEvents();
    EXPECT_TRUE(events.pointer.down);
    EXPECT_NEAR(events.pointer.position.x, 70, 0.01);
    EXPECT_NEAR(events.pointer.position.y, 240, 0.01);
}

TEST_F(SdlBackendTest, FocusKeysAndQuit) {
    ASSERT_NE(backend, nullptr);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    FrameEvents events = backend->PollEvents();
    EXPECT_EQ(events.focusChanges, std::vector<bool>{false});
    EXPECT_EQ(events.pauseChanges, std::vector<bool>{true});
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    events = backend->PollEvents();
    EXPECT_EQ(events.focusChanges, std::vector<bool>{true});
    EXPECT_EQ(events.pauseChanges, std::vector<bool>{false});

    const auto escape = platform::KeyboardState::Bit(Key::Escape);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_EQ(backend->PollEvents().keyboard.down, escape);
    events = backend->PollEvents();
    EXPECT_EQ(events.keyboard.down, 0u);
    EXPECT_EQ(events.keyboard.held, escape);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(backend->PollEvents().keyboard.held, 0u);

    PushKey(SDL_KEYDOWN, SDLK_F11);
    EXPECT_EQ(backend->PollEvents().keyboard.down, platform::KeyboardState::Bit(Key::F11));
    EXPECT_TRUE(backend->fullscreen());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(backend->PollEvents().quitRequested);
}

TEST_F(SdlBackendTest, EnterSpaceAndTabAreKeysUnlessTextIsBeingTyped) {
    ASSERT_NE(backend, nullptr);
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}, {SDLK_SPACE, Key::Space}, {SDLK_TAB, Key::Tab}};
    for (const auto& [code, key] : keys) {
        SCOPED_TRACE(SDL_GetKeyName(code));
        const auto bit = platform::KeyboardState::Bit(key);
        PushKey(SDL_KEYDOWN, code);
        EXPECT_EQ(backend->PollEvents().keyboard.down & bit, bit);
        PushKey(SDL_KEYUP, code);
        EXPECT_EQ(backend->PollEvents().keyboard.held & bit, 0u);

        platform::ui::TextInput::SetRequested(true);  // as a focused text field asks
        backend->PollEvents();
        PushKey(SDL_KEYDOWN, code);
        EXPECT_EQ(backend->PollEvents().keyboard.down & bit, 0u) << "the text field's";
        platform::ui::TextInput::SetRequested(false);
        PushKey(SDL_KEYUP, code);
        backend->PollEvents();
    }
}

// The mouse hovers while it is over the window; a finger never does.
TEST_F(SdlBackendTest, TheMouseOverTheWindowHoversAndAFingerDoesNot) {
    ASSERT_NE(backend, nullptr);
    PushMotion(400, 480);
    EXPECT_TRUE(backend->PollEvents().pointer.hovering);
    EXPECT_TRUE(backend->PollEvents().pointer.hovering) << "still over the window without moving";
    PushWindow(SDL_WINDOWEVENT_LEAVE);
    EXPECT_FALSE(backend->PollEvents().pointer.hovering);
    PushWindow(SDL_WINDOWEVENT_ENTER);
    EXPECT_TRUE(backend->PollEvents().pointer.hovering);
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    EXPECT_FALSE(backend->PollEvents().pointer.hovering);
    EXPECT_FALSE(backend->PollEvents().pointer.hovering);
}

// The dummy video driver's screen is 1024 x 768.
TEST_F(SdlBackendTest, AShownWindowFitsTheScreenAndItsPlacementFollowsResizesAndFullscreen) {
    ASSERT_NE(backend, nullptr);
    backend->Show({540, 960, false});
    const platform::sdl::WindowPlacement fitted = backend->placement();
    EXPECT_FALSE(fitted.fullscreen);
    EXPECT_LE(fitted.height, 768 - 40) << "room for the title bar";
    EXPECT_NEAR(static_cast<float>(fitted.width) / static_cast<float>(fitted.height), 540.0f / 960.0f, 0.01f);
    EXPECT_EQ(Screen::height(), fitted.height);

    PushKey(SDL_KEYDOWN, SDLK_F11);
    backend->PollEvents();
    EXPECT_EQ(backend->placement(), (platform::sdl::WindowPlacement{fitted.width, fitted.height, true}))
        << "the size to come back to stays the windowed one";
    PushKey(SDL_KEYUP, SDLK_F11);
    PushKey(SDL_KEYDOWN, SDLK_F11);
    backend->PollEvents();
    EXPECT_FALSE(backend->placement().fullscreen);

    backend->Show({400, 600, true});
    EXPECT_EQ(backend->placement(), (platform::sdl::WindowPlacement{400, 600, true}));
}

TEST_F(SdlBackendTest, WhileMinimisedFramesComeAtMostTenTimesASecond) {
    ASSERT_NE(backend, nullptr);
    backend->PollEvents();
    backend->FrameSeconds();
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(backend->PollEvents().pauseChanges, std::vector<bool>{true});
    backend->FrameSeconds();
    // Paced to deadlines a tenth of a second apart: on a busy machine a frame may be shortened by
    // a late one before it, but three together take at least two whole tenths (unpaced, they
    // would take next to nothing).
    float seconds = 0;
    for (int frame = 0; frame < 3; ++frame) seconds += backend->FrameSeconds();
    EXPECT_GE(seconds, 0.2f);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(backend->PollEvents().pauseChanges, std::vector<bool>{false});
}

TEST_F(SdlBackendTest, TheCaptureIsTheCanvasWithoutTheBars) {
    ASSERT_NE(backend, nullptr);
    backend->PollEvents();
    backend->Draw();
    const platform::RgbImage frame = platform::ScreenCapture::Capture();
    EXPECT_EQ(frame.width, 540);
    EXPECT_EQ(frame.height, 960);
    backend->EndOfFrame();
}

}  // namespace
