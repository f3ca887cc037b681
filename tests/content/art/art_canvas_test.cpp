#include "content/art/art_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/art/lettering.h"
#include "platform/render/font.h"

namespace {

using content::art::ArtCanvas;
using content::art::Paint;
using content::art::Shape;
using platform::Color;
using platform::Image;
using platform::Rect;
using platform::Vector2;

constexpr int kSide = 40;
constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);

float AlphaAt(const Image& image, int x, int y) {
    return Image::Unpack(image.At(x, y)).a;
}

enum class Expect { Inside, Outside, Edge };

struct Probe {
    int x, y;
    Expect expect;
};

void CheckProbes(const Image& image, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "pixel (" << p.x << ", " << p.y << ")");
        const float a = AlphaAt(image, p.x, p.y);
        switch (p.expect) {
            case Expect::Inside:
                EXPECT_FLOAT_EQ(a, 1);
                break;
            case Expect::Outside:
                EXPECT_FLOAT_EQ(a, 0);
                break;
            case Expect::Edge:
                EXPECT_GT(a, 0.1f);
                EXPECT_LT(a, 0.9f);
                break;
        }
    }
}

TEST(ArtCanvas, ShapesCoverTheirPixelsAndBlendTheirEdges) {
    struct Case {
        std::string name;
        Shape shape;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases{
        {"circle",
         Shape::Circle({20, 20}, 10),
         {{20, 20, Expect::Inside},
          {27, 20, Expect::Inside},
          {31, 20, Expect::Outside},
          {26, 12, Expect::Edge},
          {12, 26, Expect::Edge},
          {28, 28, Expect::Outside}}},
        {"ellipse",
         Shape::Ellipse({20, 20}, {15, 5}),
         {{32, 19, Expect::Inside},
          {20, 23, Expect::Inside},
          {20, 26, Expect::Outside},
          {36, 19, Expect::Outside},
          {34, 18, Expect::Edge}}},
        {"rounded rectangle",
         Shape::RoundedRect({5, 5, 30, 20}, 6),
         {{6, 15, Expect::Inside},
          {20, 5, Expect::Inside},
          {5, 5, Expect::Outside},
          {34, 24, Expect::Outside},
          {20, 4, Expect::Outside},
          {20, 25, Expect::Outside}}},
        {"triangle",
         Shape::Polygon({{5, 35}, {35, 35}, {20, 5}}),
         {{20, 20, Expect::Inside},
          {20, 34, Expect::Inside},
          {6, 6, Expect::Outside},
          {34, 6, Expect::Outside},
          {20, 36, Expect::Outside}}},
        {"line",
         Shape::Line({5, 20}, {35, 20}, 6),
         {{20, 20, Expect::Inside},
          {20, 17, Expect::Inside},
          {20, 23, Expect::Outside},
          {0, 20, Expect::Outside},
          {38, 20, Expect::Outside}}},
        {"polyline",
         Shape::Polyline({{5, 5}, {35, 5}, {35, 35}}, 4),
         {{20, 5, Expect::Inside},
          {35, 20, Expect::Inside},
          {20, 20, Expect::Outside},
          {5, 30, Expect::Outside}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(kSide, kSide);
        ArtCanvas(image).Fill(c.shape, kRed);
        CheckProbes(image, c.probes);
    }
}

TEST(ArtCanvas, GradientsRunBetweenTheirEnds) {
    Image image(kSide, kSide);
    ArtCanvas canvas(image);
    canvas.Fill(Shape::RoundedRect({0, 0, 40, 10}, 0), Paint::Linear({0, 0}, kRed, {40, 0}, kBlue));
    canvas.Fill(Shape::Circle({20, 30}, 10), Paint::Radial({20, 30}, 10, Color::White(), Color::Black()));
    const Color left = Image::Unpack(image.At(0, 5)), middle = Image::Unpack(image.At(20, 5)),
                right = Image::Unpack(image.At(39, 5));
    EXPECT_GT(left.r, 0.95f);
    EXPECT_LT(left.b, 0.05f);
    EXPECT_NEAR(middle.r, 0.5f, 0.05f);
    EXPECT_NEAR(middle.b, 0.5f, 0.05f);
    EXPECT_GT(right.b, 0.95f);
    const Color centre = Image::Unpack(image.At(20, 30)), rim = Image::Unpack(image.At(20, 38));
    EXPECT_GT(centre.g, 0.9f);
    EXPECT_LT(rim.g, 0.25f);
}

TEST(ArtCanvas, TransformsMoveTurnScaleAndMirrorShapes) {
    struct Case {
        std::string name;
        void (*transform)(ArtCanvas&);
        Shape shape;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases{
        {"translate",
         [](ArtCanvas& c) {
             c.Translate({20, 10});
         },
         Shape::Circle({0, 0}, 4),
         {{20, 10, Expect::Inside}, {2, 2, Expect::Outside}}},
        {"turn a quarter counter-clockwise",
         [](ArtCanvas& c) {
             c.Translate({20, 20});
             c.Rotate(90);
         },
         Shape::RoundedRect({0, -2, 16, 4}, 0),
         {{20, 10, Expect::Inside}, {28, 20, Expect::Outside}, {20, 28, Expect::Outside}}},
        {"scale",
         [](ArtCanvas& c) {
             c.Translate({20, 20});
             c.Scale(2);
         },
         Shape::Circle({0, 0}, 3),
         {{24, 20, Expect::Inside}, {27, 20, Expect::Outside}}},
        {"mirror",
         [](ArtCanvas& c) {
             c.Translate({20, 20});
             c.MirrorX();
         },
         Shape::RoundedRect({2, -2, 10, 4}, 0),
         {{12, 20, Expect::Inside}, {26, 20, Expect::Outside}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image image(kSide, kSide);
        ArtCanvas canvas(image);
        canvas.Save();
        c.transform(canvas);
        canvas.Fill(c.shape, kRed);
        canvas.Restore();
        CheckProbes(image, c.probes);
        // Restore put the plain transform back.
        EXPECT_EQ(canvas.ToPixels({3, 4}), (Vector2{3, 4}));
    }
}

TEST(ArtCanvas, StrokesOutlinesShadowsAndClipsCoverOnlyTheirBands) {
    Image ring(kSide, kSide);
    ArtCanvas(ring).Stroke(Shape::Circle({20, 20}, 10), 4, kRed);
    CheckProbes(ring, {{20, 20, Expect::Outside}, {20, 9, Expect::Inside}, {20, 5, Expect::Outside}});

    // A styled shape: outline outside the edge, fill inside.
    Image styled(kSide, kSide);
    content::art::Style style;
    style.fill = kRed;
    style.outline = kBlue;
    style.outlineWidth = 3;
    ArtCanvas(styled).Draw(Shape::Circle({20, 20}, 10), style);
    EXPECT_GT(Image::Unpack(styled.At(20, 20)).r, 0.99f);
    EXPECT_GT(Image::Unpack(styled.At(31, 20)).b, 0.99f);
    EXPECT_FLOAT_EQ(AlphaAt(styled, 35, 20), 0);

    // A soft fill fades over its softness instead of stopping at the edge.
    Image soft(kSide, kSide);
    ArtCanvas(soft).FillOffset(Shape::Circle({20, 20}, 10), 0, 8, kRed);
    EXPECT_FLOAT_EQ(AlphaAt(soft, 20, 20), 1);
    EXPECT_NEAR(AlphaAt(soft, 30, 19), 0.5f, 0.15f);
    EXPECT_GT(AlphaAt(soft, 33, 19), 0);
    EXPECT_FLOAT_EQ(AlphaAt(soft, 36, 19), 0);

    Image clipped(kSide, kSide);
    ArtCanvas(clipped).FillClipped(Shape::Circle({20, 20}, 10), Shape::RoundedRect({0, 0, 40, 20}, 0), kRed);
    CheckProbes(clipped, {{20, 12, Expect::Inside}, {20, 25, Expect::Outside}});
}

TEST(ArtCanvas, GrownAndShrunkShapesCoverEachPixelOnce) {
    // A translucent outline merges with the area it surrounds instead of doubling over it.
    Image grown(kSide, kSide);
    ArtCanvas(grown).FillOffset(Shape::Circle({20, 20}, 10), 4, 0, kRed.WithAlpha(0.5f));
    for (int x : {20, 28, 32}) EXPECT_NEAR(AlphaAt(grown, x, 20), 0.5f, 0.01f) << "pixel (" << x << ", 20)";
    EXPECT_FLOAT_EQ(AlphaAt(grown, 36, 20), 0);

    Image shrunk(kSide, kSide);
    ArtCanvas(shrunk).FillOffset(Shape::RoundedRect({5, 5, 30, 30}, 4), -4, 0, kRed);
    CheckProbes(shrunk, {{20, 20, Expect::Inside}, {10, 20, Expect::Inside}, {7, 20, Expect::Outside}});
}

TEST(ArtCanvas, ALineHasAnEdgeToStrokeAndCanClip) {
    const Shape line = Shape::Line({5, 20}, {35, 20}, 10);
    Image band(kSide, kSide);
    ArtCanvas(band).Stroke(line, 4, kRed);
    CheckProbes(band, {{20, 20, Expect::Outside},
                       {20, 14, Expect::Inside},
                       {20, 25, Expect::Inside},
                       {20, 10, Expect::Outside},
                       {38, 20, Expect::Inside}});

    Image clipped(kSide, kSide);
    ArtCanvas(clipped).FillClipped(Shape::RoundedRect({0, 0, 20, 40}, 0), line, kRed);
    CheckProbes(clipped, {{10, 20, Expect::Inside}, {10, 10, Expect::Outside}, {30, 20, Expect::Outside}});
}

TEST(ArtCanvas, BlendsOverWhatIsThereAndCopiesImages) {
    Image image(kSide, kSide);
    ArtCanvas canvas(image);
    canvas.Fill(Shape::RoundedRect({0, 0, 20, 40}, 0), kRed);
    canvas.Fill(Shape::RoundedRect({0, 0, 40, 40}, 0), kBlue.WithAlpha(0.5f));
    const Color over = Image::Unpack(image.At(10, 10)), alone = Image::Unpack(image.At(30, 10));
    EXPECT_NEAR(over.r, 0.5f, 0.02f);
    EXPECT_NEAR(over.b, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(over.a, 1);
    EXPECT_GT(alone.b, 0.99f);
    EXPECT_NEAR(alone.a, 0.5f, 0.01f);

    Image checker(2, 2);
    checker.At(0, 0) = Image::Pack(kRed);
    checker.At(1, 1) = Image::Pack(kBlue);
    Image copy(20, 20);
    ArtCanvas(copy).DrawImage(checker, {0, 0, 20, 20});
    EXPECT_GT(Image::Unpack(copy.At(2, 2)).r, 0.99f);
    EXPECT_GT(Image::Unpack(copy.At(17, 17)).b, 0.99f);
    EXPECT_FLOAT_EQ(AlphaAt(copy, 17, 2), 0);

    const Rect box = content::art::OpaqueBounds(copy);
    EXPECT_EQ(box, (Rect{0, 0, 20, 20}));
    Image empty(5, 5);
    EXPECT_EQ(content::art::OpaqueBounds(empty).width, 0);
    const auto corner = content::art::Crop(copy, {15, 15, 5, 5});
    EXPECT_EQ(corner->width(), 5);
    EXPECT_EQ(corner->At(2, 2), copy.At(17, 17));
}

TEST(ArtCanvas, OpaqueBoundsHoldEveryInkedPixel) {
    struct Case {
        std::vector<std::pair<int, int>> inked;
        Rect bounds;
    };
    const std::vector<Case> cases{{{{0, 0}}, {0, 0, 1, 1}},
                                  {{{7, 5}}, {7, 5, 1, 1}},
                                  {{{0, 5}, {7, 0}}, {0, 0, 8, 6}},
                                  {{{3, 1}, {1, 4}, {5, 2}}, {1, 1, 5, 4}}};
    for (const Case& c : cases) {
        Image image(8, 6);
        for (auto [x, y] : c.inked) image.At(x, y) = Image::Pack(kRed.WithAlpha(0.01f));
        EXPECT_EQ(content::art::OpaqueBounds(image), c.bounds) << "first inked pixel " << c.inked[0].first;
    }
}

TEST(ArtCanvas, KeepsTheImageCurrentAndLeavesUncoveredPixelsExact) {
    // A faint colour that would not survive a trip through premultiplied bytes.
    const std::uint32_t faint = 0x0A3264C8;
    Image image(kSide, kSide);
    std::fill(image.data(), image.data() + kSide * kSide, faint);
    ArtCanvas canvas(image);
    canvas.Stroke(Shape::Circle({20, 20}, 15), 2, kRed);
    EXPECT_EQ(image.At(20, 20), faint);  // inside the ring's box, outside the ring
    EXPECT_EQ(image.At(20, 5), Image::Pack(kRed));
    // What is written into the image between operations is what the next one draws over.
    image.At(20, 20) = Image::Pack(kBlue);
    canvas.Fill(Shape::Circle({20, 20}, 3), kRed.WithAlpha(0.5f));
    const Color mixed = Image::Unpack(image.At(20, 20));
    EXPECT_NEAR(mixed.r, 0.5f, 0.02f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(mixed.a, 1);
}

TEST(ArtCanvas, StretchedImagesFadeWithoutTheColourOfClearTexels) {
    Image half(2, 1);
    half.At(0, 0) = Image::Pack(kRed);
    half.At(1, 0) = Image::Pack(Color::Hex(0x00FF00, 0));  // clear, whatever its colour
    Image stretched(20, 4);
    ArtCanvas(stretched).DrawImage(half, {0, 0, 20, 4});
    const Color middle = Image::Unpack(stretched.At(10, 2));
    EXPECT_GT(middle.a, 0.2f);
    EXPECT_LT(middle.a, 0.8f);
    EXPECT_GT(middle.r, 0.95f);
    EXPECT_LT(middle.g, 0.05f);
}

TEST(ArtCanvas, DrawingIsDeterministic) {
    auto draw = [] {
        Image image(64, 64);
        ArtCanvas canvas(image);
        canvas.Translate({32, 32});
        canvas.Rotate(17);
        content::art::Style style;
        style.fill = Paint::Radial({0, 0}, 30, kRed, kBlue);
        style.outline = Color::Black();
        style.outlineWidth = 2.5f;
        style.shadow = Color::Black().WithAlpha(0.4f);
        style.shadowOffset = {0, 3};
        style.shadowSoftness = 4;
        canvas.Draw(Shape::Polygon(content::art::StarPoints({0, 0}, 26, 11, 5)), style);
        content::art::Lettering::Draw(canvas, "LV 30!", {0, 0}, 12, {});
        return std::vector<std::uint32_t>(image.data(), image.data() + 64 * 64);
    };
    EXPECT_EQ(draw(), draw());
}

TEST(ArtLettering, LettersHaveWidthsAndStayInTheirBox) {
    const content::art::LetterLook look;
    EXPECT_LT(content::art::Lettering::Width("I", 40, look), content::art::Lettering::Width("W", 40, look));
    EXPECT_FLOAT_EQ(content::art::Lettering::Width("", 40, look), 0);
    EXPECT_GT(content::art::Lettering::Width("XP", 40, look), content::art::Lettering::Width("X", 40, look));

    Image image(100, 60);
    ArtCanvas canvas(image);
    content::art::Lettering::Draw(canvas, "AD", {50, 30}, 30, look);
    const Rect box = content::art::OpaqueBounds(image);
    const float width = content::art::Lettering::Width("AD", 30, look);
    EXPECT_GT(box.width, width * 0.8f);
    EXPECT_LT(box.width, width + 2 * look.outlineWidth * 30 + 2);
    EXPECT_NEAR(box.y + box.height / 2, 30, 2);
}

TEST(ArtLettering, ThickerStrokesCoverMore) {
    auto inkOf = [](float strokeWidth) {
        content::art::LetterLook look;
        look.strokeWidth = strokeWidth;
        look.outlineWidth = 0;
        Image image(120, 60);
        ArtCanvas canvas(image);
        content::art::Lettering::Draw(canvas, "MAX", {60, 30}, 30, look);
        double ink = 0;
        for (int i = 0; i < 120 * 60; ++i) ink += Image::Unpack(image.data()[i]).a;
        return ink;
    };
    EXPECT_GT(inkOf(0.3f), inkOf(0.2f) * 1.2);
}

TEST(ArtLettering, AnUnreadableTypefaceDrawsNothing) {
    platform::Font::SetPath("/nonexistent/typeface.ttf");
    const content::art::LetterLook look;
    Image image(60, 40);
    ArtCanvas canvas(image);
    content::art::Lettering::Draw(canvas, "AD", {30, 20}, 20, look);
    EXPECT_EQ(content::art::Lettering::Width("AD", 20, look), 0);
    EXPECT_EQ(content::art::OpaqueBounds(image).width, 0);
    platform::Font::SetPath({});
    EXPECT_GT(content::art::Lettering::Width("AD", 20, look), 0);
}

}  // namespace
