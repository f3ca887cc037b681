/*
 * Paints three full-screen pictures in code, each on a fresh image that the caller receives. Each
 * picture starts with an opaque-looking vertical gradient and then adds its details from back to
 * front. Scattered details take their places from a hash of a fixed seed and an index rather than
 * from a running generator, so adding a detail does not shift the others. The play field and the
 * loading screen end with a darkening pass over the pixels already drawn.
 */
#include "content/art/backgrounds.h"

#include <cmath>
#include <numbers>

#include "content/art/art_canvas.h"
#include "content/art/cartoon.h"

namespace content::art {
namespace {
using namespace cartoon;
using platform::Image;

constexpr float kW = Backgrounds::kWidth, kH = Backgrounds::kHeight;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
// One seed for each picture. Within a picture every property adds its own offset to the index, and
// the offsets must stay further apart than the loop's count, or two properties would share values.
constexpr std::uint32_t kFieldSeed = 5, kMenuSeed = 7, kLoadingSeed = 9;

std::shared_ptr<Image> NewBackground() {
    return std::make_shared<Image>(Backgrounds::kWidth, Backgrounds::kHeight);
}

void VerticalGradient(ArtCanvas& canvas, Color top, Color bottom) {
    canvas.Fill(Shape::Polygon(Corners({0, 0, kW, kH})), Paint::Linear({0, 0}, top, {0, kH}, bottom));
}

// Darker edges draw the eye to the middle.
void Vignette(ArtCanvas& canvas, float strength) {
    Image& image = canvas.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const float dx = (x + 0.5f) / kW * 2 - 1, dy = (y + 0.5f) / kH * 2 - 1;
            // Distance from the centre, weighted so that the sides darken more than the top and
            // bottom. With strength 0.35 the middle of a side gets about 0.35 * 0.8 = 0.28, the
            // middle of the top 0.175, and the corners, capped at 1, the full 0.35.
            const float d = std::min(1.0f, std::sqrt(dx * dx * 0.8f + dy * dy * 0.5f));
            Color c = Image::Unpack(image.At(x, y));
            c = Darker(c, strength * d * d);
            image.At(x, y) = Image::Pack(c);
        }
}

void Cloud(ArtCanvas& canvas, Vector2 at, float size, Color color) {
    const Shape puffs[] = {
        Shape::Circle({at.x - size * 0.6f, at.y}, size * 0.45f),
        Shape::Circle({at.x, at.y - size * 0.25f}, size * 0.6f),
        Shape::Circle({at.x + size * 0.65f, at.y + size * 0.05f}, size * 0.42f),
        Shape::RoundedRect({at.x - size * 1.0f, at.y, size * 2.0f, size * 0.45f}, size * 0.22f)};
    for (const Shape& puff : puffs) canvas.Fill(puff, color);
}

}  // namespace

std::shared_ptr<Image> Backgrounds::PlayField() {
    auto image = NewBackground();
    ArtCanvas canvas(*image);
    VerticalGradient(canvas, Color::Hex(0x5CCDB0), Color::Hex(0x1F8C78));
    // Soft checker tiles: a calm pattern under the busy field.
    constexpr float kTile = 60;
    // Tiles of 60 divide the image exactly into 9 columns and 16 rows, so none is cut at an edge.
    for (int row = 0; row * kTile < kH; ++row)
        for (int col = 0; col * kTile < kW; ++col)
            if ((row + col) % 2 == 0)
                canvas.Fill(Shape::RoundedRect({col * kTile + 4, row * kTile + 4, kTile - 8, kTile - 8}, 12),
                            kWhite.WithAlpha(0.08f));
    // Scattered grass tufts and flowers.
    constexpr int kDecorations = 46;
    for (int i = 0; i < kDecorations; ++i) {
        const Vector2 at{Hash01(kFieldSeed, i) * kW, Hash01(kFieldSeed, i + 500) * kH};
        // Every third decoration is a flower, the rest are tufts. Among the flowers, even indices
        // are white and odd ones yellow: 0 and 6 are white, 3 and 9 yellow.
        if (i % 3 == 0) {
            const Color petal = (i % 2 == 0) ? kWhite : kYellow;
            for (int p = 0; p < 5; ++p)
                canvas.Fill(Shape::Circle(
                                {at.x + 5 * std::cos(kTau * p / 5), at.y + 5 * std::sin(kTau * p / 5)}, 3.5f),
                            petal.WithAlpha(0.7f));
            canvas.Fill(Shape::Circle(at, 2.5f), kOrange.WithAlpha(0.8f));
        } else {
            for (float lean : {-4.0f, 0.0f, 4.0f})
                canvas.Fill(Shape::Line(at, {at.x + lean, at.y - 9}, 2.5f), Color::Hex(0x1F7A60, 0.45f));
        }
    }
    Vignette(canvas, 0.35f);
    return image;
}

std::shared_ptr<Image> Backgrounds::Menu() {
    auto image = NewBackground();
    ArtCanvas canvas(*image);
    VerticalGradient(canvas, Color::Hex(0x3A7BFF), Color::Hex(0x9B5CF0));
    const Vector2 sun{kW / 2, kH * 0.36f};
    constexpr int kRays = 14;
    for (int i = 0; i < kRays; ++i) {
        // Each ray covers half of its 1/14 turn, a quarter step to each side of its middle, so
        // rays and gaps are equally wide.
        const float a0 = (i - 0.25f) / kRays * kTau, a1 = (i + 0.25f) / kRays * kTau;
        const Shape ray = Shape::Polygon({sun,
                                          {sun.x + 900 * std::cos(a0), sun.y + 900 * std::sin(a0)},
                                          {sun.x + 900 * std::cos(a1), sun.y + 900 * std::sin(a1)}});
        // The farthest corner is about 671 pixels from the sun. The fade ends at 700 and the
        // triangles at 900, so the rays' cut ends are never seen.
        canvas.Fill(ray, Paint::Radial(sun, 700, kWhite.WithAlpha(0.18f), kWhite.WithAlpha(0)));
    }
    DrawGlow(canvas, sun, 260, Color::Hex(0xFFF2B0, 0.5f));
    constexpr int kStars = 40;
    for (int i = 0; i < kStars; ++i) {
        // The factor 0.7 keeps the stars' centres above y = 672, clear of the near clouds, which
        // begin at about 772.
        const Vector2 at{Hash01(kMenuSeed, i) * kW, Hash01(kMenuSeed, i + 300) * kH * 0.7f};
        const float size = 3 + 5 * Hash01(kMenuSeed, i + 600);
        canvas.Fill(Shape::Polygon(StarPoints(at, size, size * 0.35f, 4)), kWhite.WithAlpha(0.7f));
    }
    // Clouds are opaque, so that their overlapping puffs show no seams.
    constexpr Color kNearCloud = Color::Hex(0xF6F2FF), kFarCloud = Color::Hex(0x8FA8FF);
    Cloud(canvas, {90, 860}, 90, Darker(kNearCloud, 0.04f));
    Cloud(canvas, {500, 840}, 80, Darker(kNearCloud, 0.04f));
    Cloud(canvas, {300, 900}, 120, kNearCloud);
    // The middle cloud spans only about x 174 to 428, so this strip closes the bottom corners that
    // the gradient would show through.
    canvas.Fill(Shape::Polygon(Corners({0, 900, kW, 60})), kNearCloud);
    Cloud(canvas, {460, 160}, 50, kFarCloud);
    Cloud(canvas, {80, 240}, 40, Mix(kFarCloud, Color::Hex(0x6F7BFF), 0.3f));
    return image;
}

std::shared_ptr<Image> Backgrounds::Loading() {
    auto image = NewBackground();
    ArtCanvas canvas(*image);
    VerticalGradient(canvas, Color::Hex(0x2B1B5A), Color::Hex(0x0E6BA8));
    constexpr int kBubbles = 22;
    for (int i = 0; i < kBubbles; ++i) {
        const Vector2 at{Hash01(kLoadingSeed, i) * kW, Hash01(kLoadingSeed, i + 100) * kH};
        const float r = 20 + 70 * Hash01(kLoadingSeed, i + 200);
        const Color color = (i % 3 == 0) ? kPink : (i % 3 == 1 ? kCyan : kPurple);
        // Bubbles are nearly clear at the rim, so overlapping ones blend; the stars come
        // afterwards to stay crisp on top.
        canvas.Fill(Shape::Circle(at, r),
                    Paint::Radial(at, r, color.WithAlpha(0.22f), color.WithAlpha(0.02f)));
    }
    constexpr int kStars = 60;
    for (int i = 0; i < kStars; ++i) {
        const Vector2 at{Hash01(kLoadingSeed, i + 400) * kW, Hash01(kLoadingSeed, i + 500) * kH};
        canvas.Fill(Shape::Circle(at, 1 + 2 * Hash01(kLoadingSeed, i + 600)), kWhite.WithAlpha(0.7f));
    }
    Vignette(canvas, 0.3f);
    return image;
}

}  // namespace content::art
