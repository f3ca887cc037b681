#include "platform/backend/sdl/window_fit.h"

#include <gtest/gtest.h>

namespace {

using platform::sdl::FitWindow;
using platform::sdl::ScreenArea;
using platform::sdl::WindowFrame;

constexpr int kMinimumSide = 180;
constexpr WindowFrame kTitleBar{30, 0, 0, 0};

TEST(WindowFitTest, AWindowThatDoesNotFitShrinksKeepingItsShapeAndItsTitleBarOnTheScreen) {
    struct Case {
        const char* what;
        int width, height;
        ScreenArea usable;
        WindowFrame frame;
        ScreenArea expected;
    };
    const Case cases[] = {
        {"fits as asked, centred", 540, 960, {0, 0, 1920, 1080}, kTitleBar, {690, 75, 540, 960}},
        {"a laptop's screen", 540, 960, {0, 0, 1366, 768}, kTitleBar, {475, 30, 415, 738}},
        {"below a top panel", 540, 960, {0, 28, 1366, 740}, kTitleBar, {483, 58, 399, 710}},
        {"too wide for the screen", 2000, 500, {0, 0, 1000, 800}, {}, {0, 275, 1000, 250}},
        {"a second screen to the right", 540, 960, {1920, 0, 1280, 1024}, {}, {2290, 32, 540, 960}},
        {"never below the smallest side", 540, 960, {0, 0, 100, 100}, {}, {0, 0, kMinimumSide, kMinimumSide}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenArea fitted = FitWindow(c.width, c.height, c.usable, c.frame, kMinimumSide);
        EXPECT_EQ(fitted.x, c.expected.x);
        EXPECT_EQ(fitted.y, c.expected.y);
        EXPECT_EQ(fitted.width, c.expected.width);
        EXPECT_EQ(fitted.height, c.expected.height);
    }
}

}  // namespace
