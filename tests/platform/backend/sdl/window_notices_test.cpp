#include "platform/backend/sdl/window_notices.h"

#include <gtest/gtest.h>

namespace {

using platform::FrameEvents;
using platform::sdl::WindowNotices;

TEST(WindowNoticesTest, FocusAndMinimisingBecomeFocusAndPauseNotices) {
    WindowNotices notices;
    FrameEvents events;
    notices.FocusChanged(true, events);  // the window starts in front: nothing to report
    EXPECT_TRUE(events.focusChanges.empty());
    EXPECT_TRUE(events.pauseChanges.empty());

    notices.FocusChanged(false, events);
    EXPECT_EQ(events.focusChanges, std::vector<bool>{false});
    EXPECT_EQ(events.pauseChanges, std::vector<bool>{true});

    // Minimising a window that already lost focus pauses nothing more; restoring it without focus
    // does not resume.
    events = {};
    notices.MinimisedChanged(true, events);
    notices.MinimisedChanged(false, events);
    EXPECT_TRUE(events.pauseChanges.empty());

    notices.FocusChanged(true, events);
    EXPECT_EQ(events.focusChanges, std::vector<bool>{true});
    EXPECT_EQ(events.pauseChanges, std::vector<bool>{false});

    // Minimised while focused (some desktops keep focus): paused until restored.
    events = {};
    notices.MinimisedChanged(true, events);
    notices.MinimisedChanged(false, events);
    EXPECT_TRUE(events.focusChanges.empty());
    EXPECT_EQ(events.pauseChanges, (std::vector<bool>{true, false}));
}

}  // namespace
