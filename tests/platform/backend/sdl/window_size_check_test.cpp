// What the window backend does after a fullscreen switch, by what the window really became.
#include "platform/backend/sdl/window_size_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::sdl::WindowSize;
using platform::sdl::WindowSizeCheck;
using platform::sdl::WindowSizeFix;

constexpr WindowSize kWindowed{540, 960};
constexpr WindowSize kDisplay{1080, 1920};
constexpr float kFrame = 1.0f / 60;

// Steps frames of the given sizes until the check has answered; the fixes it gave.
std::vector<WindowSizeFix> Answer(WindowSizeCheck& check, WindowSize believed, WindowSize real) {
    std::vector<WindowSizeFix> fixes;
    for (int frame = 0; frame < 60; ++frame)
        if (const WindowSizeFix fix = check.Step(kFrame, believed, real); fix != WindowSizeFix::None)
            fixes.push_back(fix);
    return fixes;
}

TEST(WindowSizeCheckTest, AfterTheWindowManagersMomentTheWindowIsMadeToMatchWhatIsDrawn) {
    struct Case {
        const char* what;
        bool fullscreen;
        WindowSize believed, real;
        WindowSizeFix fix;
    };
    const Case cases[] = {
        {"a window manager made it fullscreen", true, kDisplay, kDisplay, WindowSizeFix::None},
        {"no window manager: it covers the display itself", true, kDisplay, kWindowed,
         WindowSizeFix::CoverDisplay},
        {"a window manager restored it", false, kWindowed, kWindowed, WindowSizeFix::None},
        {"the window kept another size: drawn for that", false, kDisplay, kWindowed,
         WindowSizeFix::AdoptRealSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowSizeCheck check;
        EXPECT_EQ(check.Switched(c.fullscreen), WindowSizeFix::None);
        EXPECT_TRUE(check.pending());
        // The window manager has its moment: nothing is done meanwhile, whatever the sizes.
        float waited = 0;
        for (; waited + kFrame < WindowSizeCheck::kAnswerSeconds; waited += kFrame)
            ASSERT_EQ(check.Step(kFrame, c.believed, c.real), WindowSizeFix::None);
        const std::vector<WindowSizeFix> fixes = Answer(check, c.believed, c.real);
        EXPECT_EQ(fixes, c.fix == WindowSizeFix::None ? std::vector<WindowSizeFix>{}
                                                      : std::vector<WindowSizeFix>{c.fix})
            << "at most one fix a switch";
        EXPECT_FALSE(check.pending());
    }
}

TEST(WindowSizeCheckTest, AWindowTheBackendMadeCoverTheDisplayIsPutBackWhenFullscreenEnds) {
    WindowSizeCheck check;
    check.Switched(true);
    ASSERT_EQ(Answer(check, kDisplay, kWindowed), std::vector<WindowSizeFix>{WindowSizeFix::CoverDisplay});
    // Nobody else would give the window back its size: at once, and nothing more after it.
    EXPECT_EQ(check.Switched(false), WindowSizeFix::RestoreWindowed);
    EXPECT_TRUE(Answer(check, kWindowed, kWindowed).empty());
    // Next time round, a window manager carries the switch out: the backend has nothing to undo.
    check.Switched(true);
    EXPECT_TRUE(Answer(check, kDisplay, kDisplay).empty());
    EXPECT_EQ(check.Switched(false), WindowSizeFix::None);
}

}  // namespace
