#include "platform/backend/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace {

using platform::Vector2;
using platform::sdl::Letterbox;

constexpr float kPortrait = 1080.0f / 1920.0f;

TEST(LetterboxTest, TheCanvasFitsCentredWithBarsOnTheLongSide) {
    struct Case {
        int outputW, outputH;
        Letterbox expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // the default window: no bars
        {1000, 960, {230, 0, 540, 960}},    // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
        {1920, 1080, {656, 0, 608, 1080}},  // a landscape monitor, fullscreen
        {0, 0, {0, 0, 1, 1}},               // a window shrunk to nothing still has a canvas
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outputW << "x" << c.outputH);
        const Letterbox box = Letterbox::Fit(c.outputW, c.outputH, kPortrait);
        EXPECT_EQ(box.x, c.expected.x);
        EXPECT_EQ(box.y, c.expected.y);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
    }
}

TEST(LetterboxTest, WindowPixelsMapIntoTheCanvasFromItsLowerLeft) {
    const Letterbox box = Letterbox::Fit(1000, 960, kPortrait);  // canvas from x = 230, 540 wide
    EXPECT_EQ(box.ToCanvas({230, 960}), (Vector2{0, 0}));
    EXPECT_EQ(box.ToCanvas({770, 0}), (Vector2{540, 960}));
    EXPECT_EQ(box.ToCanvas({500, 480}), (Vector2{270, 480}));
    EXPECT_LT(box.ToCanvas({100, 480}).x, 0);  // in the left bar
}

}  // namespace
