#include "platform/backend/headless/surface_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_painter.h"
#include "platform/render/font.h"
#include "platform/render/sprite.h"
#include "support/log_capture.h"

namespace {

using platform::Color;
using platform::Image;
using platform::Rect;
using platform::Sprite;
using platform::headless::SurfacePainter;

constexpr float kTolerance = 2.5f / 255;
// Stretched images are filtered, so a pixel takes a little of its neighbours.
constexpr float kFilteredTolerance = 0.05f;

void ExpectColor(Color actual, Color expected, const char* where, float tolerance = kTolerance) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

const Color kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00), kBlue = Color::Hex(0x0000FF),
            kWhite = Color::White(), kBlack = Color::Black();

// Quadrants of `side` × `side` pixels: red, green on the top row; blue, white below.
std::shared_ptr<Sprite> Quadrants(int side = 1) {
    auto image = std::make_shared<Image>(2 * side, 2 * side);
    const Color colours[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    for (int y = 0; y < 2 * side; ++y)
        for (int x = 0; x < 2 * side; ++x) image->At(x, y) = Image::Pack(colours[y / side][x / side]);
    return std::make_shared<Sprite>(image, 1.0f);
}

class SurfacePainterTest : public testing::Test {
protected:
    SurfacePainter surface{100, 80};
    platform::Painter& painter = surface.painter();
};

TEST_F(SurfacePainterTest, RectanglesLandWithTheOriginAtTheLowerLeft) {
    EXPECT_EQ(painter.screenSize(), (platform::Vector2{100, 80}));
    painter.Clear(kBlack);
    painter.FillRect({0, 0, 10, 10}, kRed);
    painter.FillRect({40, 35, 40, 10}, kGreen, 90);  // turned upright about its centre (60, 40)

    ExpectColor(surface.PixelAt(2, 2), kRed, "lower left");
    ExpectColor(surface.ReadPixels().At(2, 77), kRed, "the same pixel counted from the top");
    ExpectColor(surface.PixelAt(2, 77), kBlack, "upper left");
    ExpectColor(surface.PixelAt(60, 57), kGreen, "top of the turned bar");
    ExpectColor(surface.PixelAt(60, 23), kGreen, "bottom of the turned bar");
    ExpectColor(surface.PixelAt(75, 40), kBlack, "where the bar was before turning");
}

TEST_F(SurfacePainterTest, SpritesAreStretchedMirroredAndTinted) {
    const auto sprite = Quadrants();
    painter.Clear(kBlack);
    painter.DrawSprite(*sprite, {0, 0, 40, 40}, kWhite);
    ExpectColor(surface.PixelAt(5, 35), kRed, "top left quadrant", kFilteredTolerance);
    ExpectColor(surface.PixelAt(35, 35), kGreen, "top right quadrant", kFilteredTolerance);
    ExpectColor(surface.PixelAt(5, 5), kBlue, "bottom left quadrant", kFilteredTolerance);
    ExpectColor(surface.PixelAt(35, 5), kWhite, "bottom right quadrant", kFilteredTolerance);
    ExpectColor(surface.PixelAt(45, 20), kBlack, "beside the sprite");

    painter.DrawSprite(*sprite, {50, 0, 40, 40}, kWhite, 0, {0.5f, 0.5f}, true);
    ExpectColor(surface.PixelAt(55, 35), kGreen, "mirrored: green on the left", kFilteredTolerance);
    ExpectColor(surface.PixelAt(85, 35), kRed, "mirrored: red on the right", kFilteredTolerance);

    painter.Clear(kBlack);
    painter.DrawSprite(*sprite, {0, 0, 40, 40}, Color::Hex(0xFF0000, 0.5f));
    ExpectColor(surface.PixelAt(35, 5), {0.5f, 0, 0, 1}, "white tinted half-transparent red over black",
                kFilteredTolerance);
}

// Turned pictures go as triangles cut to the screen and the clip, however far past them they reach.
TEST_F(SurfacePainterTest, TurnedSpritesReachingFarPastTheEdgesAreCutToTheScreen) {
    const auto sprite = Quadrants(16);
    const Rect huge{-150, -160, 400, 400};  // centred on the screen's centre (50, 40)
    painter.Clear(kBlack);
    painter.DrawSprite(*sprite, huge, kWhite, 90);  // a quarter turn counter-clockwise
    ExpectColor(surface.PixelAt(10, 10), kRed, "top left turned to the lower left");
    ExpectColor(surface.PixelAt(10, 70), kGreen, "top right turned to the upper left");
    ExpectColor(surface.PixelAt(90, 70), kWhite, "bottom right turned to the upper right");
    ExpectColor(surface.PixelAt(90, 10), kBlue, "bottom left turned to the lower right");

    painter.Clear(kBlack);
    painter.SetClip(Rect{0, 0, 50, 80});
    painter.DrawSprite(*sprite, huge, Color::Hex(0xFF0000, 0.5f), 90, {0.5f, 0.5f}, true);
    painter.SetClip(std::nullopt);
    ExpectColor(surface.PixelAt(10, 70), {0.5f, 0, 0, 1}, "mirrored, red turned to the upper left, tinted");
    ExpectColor(surface.PixelAt(10, 10), kBlack,
                "mirrored, green at the lower left, tinted red: no red in it");
    ExpectColor(surface.PixelAt(90, 10), kBlack, "outside the clip");

    painter.Clear(kBlack);
    painter.FillRect(huge, kGreen, 30);
    ExpectColor(surface.PixelAt(0, 0), kGreen, "a turned rectangle past every edge");
    ExpectColor(surface.PixelAt(99, 79), kGreen, "the opposite corner");
}

TEST_F(SurfacePainterTest, PartsAndClipsDrawOnlyTheirShare) {
    const auto sprite = Quadrants();
    painter.Clear(kBlack);
    painter.DrawSpritePart(*sprite, {0, 0, 40, 40}, kWhite, 0, 0.5f);
    ExpectColor(surface.PixelAt(5, 35), kRed, "left half drawn", kFilteredTolerance);
    ExpectColor(surface.PixelAt(30, 30), kBlack, "right half left out");

    painter.Clear(kBlack);
    painter.SetClip(Rect{0, 0, 20, 80});
    painter.FillRect({0, 0, 100, 80}, kBlue);
    painter.SetClip(Rect{50, 50, 0, 0});  // an empty clip drops everything
    painter.FillRect({0, 0, 100, 80}, kRed);
    painter.SetClip(std::nullopt);
    ExpectColor(surface.PixelAt(10, 40), kBlue, "inside the clip");
    ExpectColor(surface.PixelAt(30, 40), kBlack, "outside the clip");
}

TEST_F(SurfacePainterTest, AChangedImageIsUploadedAgain) {
    auto image = std::make_shared<Image>(1, 1);
    image->At(0, 0) = Image::Pack(kRed);
    const Sprite sprite(image, 1.0f);
    painter.DrawSprite(sprite, {0, 0, 10, 10}, kWhite);
    ExpectColor(surface.PixelAt(5, 5), kRed, "first upload");

    image->At(0, 0) = Image::Pack(kGreen);
    image->MarkChanged();
    painter.DrawSprite(sprite, {0, 0, 10, 10}, kWhite);
    ExpectColor(surface.PixelAt(5, 5), kGreen, "after the change");
}

// An image is converted and uploaded a band of rows at a time: every band lands in its own rows.
TEST_F(SurfacePainterTest, AnImageOfManyUploadBandsArrivesWhole) {
    constexpr int kWidth = 1024, kHeight = 80;  // 4 KB rows: a few dozen rows a band
    auto image = std::make_shared<Image>(kWidth, kHeight);
    const Color stripes[] = {kRed, kGreen, kBlue};
    const auto stripeOf = [&](int row) { return stripes[row * 3 / kHeight]; };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) image->At(x, y) = Image::Pack(stripeOf(y));
    painter.DrawSprite(Sprite(image, 1.0f), {0, 0, 100, 80}, kWhite);
    for (const int row : {2, 30, 45, 77}) {
        const std::string where = "image row " + std::to_string(row);
        ExpectColor(surface.PixelAt(50, kHeight - 1 - row), stripeOf(row), where.c_str());
    }
}

// Within a limit the painter keeps the textures drawn last and lets the oldest go, yet every
// image still draws in its own colour.
TEST_F(SurfacePainterTest, LimitedImageTexturesKeepTheLatestAndDrawEveryImage) {
    auto& sdlPainter = static_cast<platform::sdl::SdlPainter&>(painter);
    constexpr std::size_t kImageBytes = 10 * 10 * 4;
    sdlPainter.LimitTextures(3 * kImageBytes);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 8; ++i) {
        auto image = std::make_shared<Image>(10, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) image->At(x, y) = Image::Pack(i % 2 ? kRed : kGreen);
        sprites.push_back(std::make_shared<Sprite>(image, 1.0f));
        painter.DrawSprite(*sprites.back(), {0, 0, 10, 10}, kWhite);
        ExpectColor(surface.PixelAt(5, 5), i % 2 ? kRed : kGreen, "the image just drawn");
        EXPECT_LE(sdlPainter.cachedImageTextureBytes(), 3 * kImageBytes);
    }
    const std::uint64_t made = sdlPainter.texturesCreated();
    painter.DrawSprite(*sprites.back(), {0, 0, 10, 10}, kWhite);
    EXPECT_EQ(sdlPainter.texturesCreated(), made) << "the latest is still kept";
    painter.DrawSprite(*sprites.front(), {0, 0, 10, 10}, kWhite);
    EXPECT_EQ(sdlPainter.texturesCreated(), made + 1) << "the first went and is made again";
    ExpectColor(surface.PixelAt(5, 5), kGreen, "the first image");
}

// A large turned image over a large screen crashed the software renderer, and a huge screen's
// surface did not fit in memory: such screens are drawn scaled down, in the screen's coordinates.
TEST(SurfacePainterLargeScreenTest, LargeScreensAreDrawnScaledDownInTheirOwnCoordinates) {
    const struct { int width, height; } screens[] = {{2052, 3648}, {16384, 16384}, {16384, 180}};
    const auto sprite = Quadrants(512);
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        SurfacePainter surface(screen.width, screen.height);
        platform::Painter& painter = surface.painter();
        const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
        EXPECT_EQ(painter.screenSize(), (platform::Vector2{w, h}));
        painter.Clear(kBlack);
        painter.DrawSprite(*sprite, {-w / 2, -h / 2, 2 * w, 2 * h}, kWhite, 129);
        painter.FillRect({0, 0, w / 4, h / 4}, kRed);

        const platform::RgbImage image = surface.ReadPixels();
        EXPECT_LE(static_cast<long long>(image.width) * image.height, SurfacePainter::kLargestPixels);
        EXPECT_NEAR(static_cast<double>(image.width) / image.height, w / h, 0.02 * w / h);
        ExpectColor(surface.PixelAt(screen.width / 8, screen.height / 8), kRed, "lower left");
        ExpectColor(image.At(image.width / 8, image.height * 7 / 8), kRed, "the same, counted from the top");
    }
    SurfacePainter small(100, 80);
    EXPECT_EQ(small.ReadPixels().width, 100) << "a screen that fits is drawn as it is";
}

// The window's painter keeps an image only as its texture: once uploaded the pixels go, and the
// image goes on drawing from the texture. Another painter has nothing to draw it from and says so.
TEST_F(SurfacePainterTest, APainterThatReleasesUploadedPixelsDrawsFromItsTexture) {
    auto& sdlPainter = static_cast<platform::sdl::SdlPainter&>(painter);
    sdlPainter.ReleaseUploadedPixels();
    const auto sprite = Quadrants(10);
    painter.Clear(kBlack);
    painter.DrawSprite(*sprite, {0, 0, 20, 20}, kWhite);
    EXPECT_FALSE(sprite->image()->hasPixels());
    EXPECT_EQ(sprite->image()->width(), 20) << "the size stays";
    EXPECT_EQ(sdlPainter.releasedPixelBytes(), 20u * 20u * 4u);
    painter.Clear(kBlack);
    painter.DrawSprite(*sprite, {0, 0, 20, 20}, kWhite);
    EXPECT_EQ(sdlPainter.textureUploads(), 1u);
    ExpectColor(surface.PixelAt(5, 15), kRed, "top left, from the texture");
    ExpectColor(surface.PixelAt(15, 5), kWhite, "bottom right, from the texture");

    SurfacePainter other(20, 20);
    testing_support::LogCapture log;
    other.painter().Clear(kBlack);
    other.painter().DrawSprite(*sprite, {0, 0, 20, 20}, kWhite);
    other.painter().DrawSprite(*sprite, {0, 0, 20, 20}, kWhite);
    ExpectColor(other.PixelAt(5, 15), kBlack, "nothing drawn");
    EXPECT_EQ(log.AtLeast(spdlog::level::err).size(), 1u) << "told once";
}

TEST(SurfacePainterTextTest, TextIsDrawnInsideItsMeasuredBox) {
    SurfacePainter surface(200, 100);
    platform::Painter& painter = surface.painter();
    painter.Clear(kBlack);
    const platform::Vector2 size = painter.MeasureText("Hello", 40, false);
    ASSERT_GT(size.x, 40);
    ASSERT_GT(size.y, 30);
    EXPECT_GT(painter.MeasureText("Hello", 40, true).x, size.x * 0.99f);

    platform::TextStyle style;
    style.pixelSize = 40;
    style.color = kGreen;
    painter.DrawText("Hello", {100, 50}, style);

    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const Color c = surface.PixelAt(x, y);
            if (c.g < 0.5f) continue;
            EXPECT_LT(c.r, kTolerance);  // drawn in the style's colour
            const bool inBox = std::abs(x - 100) <= size.x / 2 + 1 && std::abs(y - 50) <= size.y / 2 + 1;
            ++(inBox ? inside : outside);
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

// Where a letter's ring lies: dark pixels round the white letters, on both sides alike, and all
// within the letters' box widened by the ring; kept like the letters, so a second drawing makes no
// new line.
TEST(SurfacePainterTextTest, AnOutlineRingsTheLettersEvenlyUnderThem) {
    SurfacePainter surface(200, 100);
    auto& painter = static_cast<platform::sdl::SdlPainter&>(surface.painter());
    const Color grey = Color::Hex(0x808080);
    painter.Clear(grey);
    platform::TextStyle style;
    style.pixelSize = 60;
    style.bold = true;
    style.outlineWidth = 6;
    style.outlineColor = kBlack;
    const platform::Vector2 size = painter.MeasureText("I", 60, true);
    painter.DrawTextOutline("I", {100, 50}, style);
    painter.DrawText("I", {100, 50}, style);

    // Along the row through the middle: grey, ring, white letter, ring, grey.
    int firstDark = -1, lastDark = -1, firstWhite = -1, lastWhite = -1;
    for (int x = 0; x < 200; ++x) {
        const Color c = surface.PixelAt(x, 50);
        if (c.r < 0.2f) {
            if (firstDark < 0) firstDark = x;
            lastDark = x;
        }
        if (c.r > 0.9f) {
            if (firstWhite < 0) firstWhite = x;
            lastWhite = x;
        }
    }
    ASSERT_GE(firstWhite, 0) << "the letter is drawn over its ring";
    ASSERT_GE(firstDark, 0);
    EXPECT_LT(firstDark, firstWhite);
    EXPECT_GT(lastDark, lastWhite);
    EXPECT_NEAR(firstWhite - firstDark, lastDark - lastWhite, 1.5f) << "the ring is centred on the letter";
    EXPECT_NEAR(firstWhite - firstDark, 6, 2);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (surface.PixelAt(x, y).r < 0.45f) {
                ASSERT_LE(std::abs(x - 100), size.x / 2 + 7) << x << "," << y;
                ASSERT_LE(std::abs(y - 50), size.y / 2 + 7) << x << "," << y;
            }

    const std::size_t lines = painter.cachedLineCount();
    EXPECT_EQ(lines, 2u) << "the letters and their ring";
    painter.DrawTextOutline("I", {100, 50}, style);
    painter.DrawText("I", {100, 50}, style);
    EXPECT_EQ(painter.cachedLineCount(), lines);

    style.outlineWidth = 0;
    painter.Clear(grey);
    painter.DrawTextOutline("I", {100, 50}, style);
    for (int x = 0; x < 200; ++x) ASSERT_GT(surface.PixelAt(x, 50).r, 0.45f) << "no ring at width 0";
}

// Text that changes (a score counting up) leaves a new line at every value: the cache must stay
// within its texture budget, keep what was drawn lately and make again only what it let go.
TEST(SurfacePainterTextTest, ChangingTextStaysWithinTheLineBudgetOrTheLimit) {
    using platform::sdl::SdlPainter;
    SurfacePainter surface(400, 100);
    auto& painter = static_cast<SdlPainter&>(surface.painter());
    painter.Clear(kBlack);
    platform::TextStyle style;
    style.pixelSize = 90;
    style.outlineWidth = 8;
    style.outlineColor = kBlack;
    const auto draw = [&](int value) {
        const std::string text = "Score " + std::to_string(value);
        painter.DrawTextOutline(text, {200, 50}, style);
        painter.DrawText(text, {200, 50}, style);
    };
    std::size_t largest = 0, lines = 0;
    for (int value = 0; value < 400; ++value) {
        draw(value);
        largest = std::max(largest, painter.cachedLineTextureBytes());
        lines = std::max(lines, painter.cachedLineCount());
    }
    ASSERT_GT(painter.texturesCreated(), 400u) << "the lines are big enough to overflow the budget";
    EXPECT_LE(largest, SdlPainter::kLineTextureBudget);
    EXPECT_LT(lines, 400u);

    const std::uint64_t made = painter.texturesCreated();
    for (int value = 395; value < 400; ++value) draw(value);
    EXPECT_EQ(painter.texturesCreated(), made) << "the latest values are still cached";
    draw(0);
    EXPECT_EQ(painter.texturesCreated(), made + 2) << "the first value, long gone, is made again";

    // A painter limited to fewer bytes keeps fewer lines too.
    constexpr std::size_t kLimit = 512 * 1024;
    painter.LimitTextures(kLimit);
    largest = 0;
    for (int value = 0; value < 100; ++value) {
        draw(value);
        largest = std::max(largest, painter.cachedLineTextureBytes());
    }
    EXPECT_LE(largest, kLimit);
}

}  // namespace

namespace {

// The font's faces are shared and take the size of each request: a text measures the same
// whatever size or weight was asked for before it.
TEST(SurfacePainterTextTest, TextMeasuresTheSameWhateverSizeCameBefore) {
    const auto measure = [](float size, bool bold) {
        SurfacePainter surface(10, 10);  // a painter of its own, so that no measured line is cached
        return surface.painter().MeasureText("Hello", size, bold);
    };
    const platform::Vector2 small = measure(20, false), large = measure(40, false);
    ASSERT_GT(large.x, small.x * 1.5f);
    const platform::Vector2 boldLarge = measure(40, true);
    EXPECT_EQ(measure(20, false), small);
    EXPECT_EQ(measure(40, false), large);
    EXPECT_EQ(measure(40, true), boldLarge);
}

TEST(SurfacePainterTextTest, AMissingFontDrawsNoTextAndBreaksNothing) {
    platform::Font::SetPath("/nonexistent/font.ttf");
    {
        SurfacePainter surface(50, 50);
        platform::Painter& painter = surface.painter();
        painter.Clear(kBlack);
        EXPECT_EQ(painter.MeasureText("Hi", 20, false), (platform::Vector2{}));
        platform::TextStyle style;
        style.pixelSize = 20;
        painter.DrawText("Hi", {25, 25}, style);
        ExpectColor(surface.PixelAt(25, 25), kBlack, "nothing drawn");
    }
    platform::Font::SetPath({});
    SurfacePainter surface(50, 50);
    EXPECT_GT(surface.painter().MeasureText("Hi", 20, false).x, 0);
}

}  // namespace
