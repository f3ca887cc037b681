#include "content/art/backgrounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/cartoon.h"

namespace content::art {
namespace {
using namespace cartoon;
using platform::Image;

constexpr float kW = Backgrounds::kWidth, kH = Backgrounds::kHeight;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr std::uint32_t kMeadowSeed = 5, kMenuSeed = 7, kLoadingSeed = 9, kBeachSeed = 11, kSnowSeed = 13,
                        kNightSeed = 15;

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

// Soft tiles on every other square: a calm pattern under the busy field.
void Checker(ArtCanvas& canvas, Color tile) {
    constexpr float kTile = 60;
    for (int row = 0; row * kTile < kH; ++row)
        for (int col = 0; col * kTile < kW; ++col)
            if ((row + col) % 2 == 0)
                canvas.Fill(Shape::RoundedRect({col * kTile + 4, row * kTile + 4, kTile - 8, kTile - 8}, 12),
                            tile);
}

// A repeatable spot on the field for decoration `i` of a look.
Vector2 Spot(std::uint32_t seed, int i) {
    return {Hash01(seed, i) * kW, Hash01(seed, i + 500) * kH};
}

void Flower(ArtCanvas& canvas, Vector2 at, Color petal) {
    for (int p = 0; p < 5; ++p)
        canvas.Fill(
            Shape::Circle({at.x + 5 * std::cos(kTau * p / 5), at.y + 5 * std::sin(kTau * p / 5)}, 3.5f),
            petal.WithAlpha(0.7f));
    canvas.Fill(Shape::Circle(at, 2.5f), kOrange.WithAlpha(0.8f));
}

void Tuft(ArtCanvas& canvas, Vector2 at, Color blade) {
    for (float lean : {-4.0f, 0.0f, 4.0f}) canvas.Fill(Shape::Line(at, {at.x + lean, at.y - 9}, 2.5f), blade);
}

void DrawMeadow(ArtCanvas& canvas) {
    VerticalGradient(canvas, Color::Hex(0x5CCDB0), Color::Hex(0x1F8C78));
    Checker(canvas, kWhite.WithAlpha(0.08f));
    constexpr int kDecorations = 46;
    for (int i = 0; i < kDecorations; ++i) {
        const Vector2 at = Spot(kMeadowSeed, i);
        if (i % 3 == 0)
            Flower(canvas, at, (i % 2 == 0) ? kWhite : kYellow);
        else
            Tuft(canvas, at, Color::Hex(0x1F7A60, 0.45f));
    }
    Vignette(canvas, 0.35f);
}

// Warm sand under a strip of sea at the top, with ripples, shells and starfish.
void DrawBeach(ArtCanvas& canvas) {
    VerticalGradient(canvas, Color::Hex(0xF4D8A0), Color::Hex(0xD9A968));
    Checker(canvas, kWhite.WithAlpha(0.07f));
    constexpr float kShore = 120;
    std::vector<Vector2> sea{{0, 0}, {kW, 0}};
    std::vector<Vector2> foam;
    constexpr int kWaveSteps = 27;
    for (int i = kWaveSteps; i >= 0; --i) {
        const float x = kW * i / kWaveSteps;
        const Vector2 edge{x, kShore + 10 * std::sin(x / kW * kTau * 3)};
        sea.push_back(edge);
        foam.push_back(edge);
    }
    // The wet sand along the water's edge, drying off down the beach.
    constexpr Color kWetSand = Color::Hex(0xD9B077, 0.7f);
    canvas.Fill(Shape::Polygon(Corners({0, kShore - 20, kW, 70})),
                Paint::Linear({0, kShore}, kWetSand, {0, kShore + 50}, kWetSand.WithAlpha(0)));
    canvas.Fill(Shape::Polygon(sea),
                Paint::Linear({0, 0}, Color::Hex(0x2FB8D8), {0, kShore}, Color::Hex(0x6EDCE0)));
    canvas.Fill(Shape::Polyline(foam, 8), kWhite.WithAlpha(0.75f));
    constexpr int kRipples = 14;
    for (int i = 0; i < kRipples; ++i) {
        const Vector2 at{Hash01(kBeachSeed, i + 50) * kW,
                         kShore + 60 + Hash01(kBeachSeed, i + 80) * (kH - kShore - 80)};
        const float half = 40 + 40 * Hash01(kBeachSeed, i + 110);
        canvas.Fill(
            Shape::Polyline(CurvePoints({at.x - half, at.y}, {at.x, at.y - 12}, {at.x + half, at.y}, 12), 3),
            Color::Hex(0xB98A4E, 0.22f));
    }
    constexpr int kDecorations = 30;
    for (int i = 0; i < kDecorations; ++i) {
        Vector2 at = Spot(kBeachSeed, i);
        at.y = std::max(at.y, kShore + 30);
        if (i % 3 == 0) {
            canvas.Fill(Shape::Polygon(StarPoints(at, 9, 4, 5)), Color::Hex(0xFF8A6A, 0.8f));
        } else if (i % 3 == 1) {
            // A shell: a fan of ribs over a half disc.
            canvas.Fill(Shape::Polygon(ArcPoints(at, 8, 0, 180, 10)), Color::Hex(0xFFF1DE, 0.85f));
            for (float a : {30.0f, 90.0f, 150.0f})
                canvas.Fill(
                    Shape::Line(
                        at, {at.x + 7 * std::cos(a / 360 * kTau), at.y - 7 * std::sin(a / 360 * kTau)}, 1.5f),
                    Color::Hex(0xD9A27A, 0.8f));
        } else {
            canvas.Fill(Shape::Ellipse(at, {5, 3.5f}), Color::Hex(0xA8865E, 0.45f));  // a pebble
        }
    }
    Vignette(canvas, 0.25f);
}

void Snowflake(ArtCanvas& canvas, Vector2 at, float size, Color color) {
    for (int arm = 0; arm < 3; ++arm) {
        const float a = kTau * arm / 6;
        const Vector2 d{size * std::cos(a), size * std::sin(a)};
        canvas.Fill(Shape::Line(at - d, at + d, 1.6f), color);
    }
}

// Pale blue snow with soft drifts, a few frozen ponds and scattered flakes.
void DrawSnow(ArtCanvas& canvas) {
    VerticalGradient(canvas, Color::Hex(0xD3E8F6), Color::Hex(0x9FC2E2));
    Checker(canvas, kWhite.WithAlpha(0.12f));
    constexpr int kDrifts = 9;
    for (int i = 0; i < kDrifts; ++i) {
        const Vector2 at = Spot(kSnowSeed, i + 900);
        const Vector2 radii{60 + 60 * Hash01(kSnowSeed, i + 950), 18 + 14 * Hash01(kSnowSeed, i + 990)};
        canvas.Fill(Shape::Ellipse({at.x, at.y + 5}, radii), Color::Hex(0x7FA6CC, 0.25f));  // its shade
        canvas.Fill(Shape::Ellipse(at, radii), kWhite.WithAlpha(0.45f));
    }
    for (int i = 0; i < 3; ++i) {
        const Vector2 at = Spot(kSnowSeed, i + 800);
        canvas.Draw(Shape::Ellipse(at, {50, 22}),
                    {.fill = Paint::Linear({at.x, at.y - 22}, Color::Hex(0xBFE6FF, 0.7f), {at.x, at.y + 22},
                                           Color::Hex(0x86BDE8, 0.7f)),
                     .outline = kWhite.WithAlpha(0.6f),
                     .outlineWidth = 3});
    }
    constexpr int kFlakes = 48;
    for (int i = 0; i < kFlakes; ++i)
        Snowflake(canvas, Spot(kSnowSeed, i), 4 + 4 * Hash01(kSnowSeed, i + 300), kWhite.WithAlpha(0.8f));
    Vignette(canvas, 0.2f);
}

// A moonlit meadow: deep blue grass, stars and a moon glow at the top, fireflies over the field.
void DrawNight(ArtCanvas& canvas) {
    VerticalGradient(canvas, Color::Hex(0x2E4A86), Color::Hex(0x1D2F5E));
    Checker(canvas, kWhite.WithAlpha(0.05f));
    const Vector2 moon{kW * 0.78f, 70};
    DrawGlow(canvas, moon, 220, Color::Hex(0xCFE0FF, 0.35f));
    canvas.Fill(Shape::Circle(moon, 30), Color::Hex(0xF4F1D8));
    for (const auto& [offset, radius] :
         {std::pair{Vector2{-9, -6}, 7.0f}, {Vector2{10, 4}, 5.0f}, {Vector2{-2, 13}, 4.0f}})
        canvas.Fill(Shape::Circle(moon + offset, radius), Color::Hex(0xD9D3B4));
    constexpr int kStars = 50;
    for (int i = 0; i < kStars; ++i) {
        const Vector2 at{Hash01(kNightSeed, i + 200) * kW, Hash01(kNightSeed, i + 250) * kH * 0.35f};
        canvas.Fill(Shape::Circle(at, 0.8f + 1.6f * Hash01(kNightSeed, i + 300)), kWhite.WithAlpha(0.7f));
    }
    constexpr int kDecorations = 40;
    for (int i = 0; i < kDecorations; ++i) {
        const Vector2 at = Spot(kNightSeed, i);
        if (i % 4 == 0) {
            DrawGlow(canvas, at, 14, Color::Hex(0xFFF07A, 0.45f));
            canvas.Fill(Shape::Circle(at, 2.2f), Color::Hex(0xFFF6B0));
        } else {
            Tuft(canvas, at, Color::Hex(0x12214A, 0.55f));
        }
    }
    Vignette(canvas, 0.3f);
}

}  // namespace

std::shared_ptr<Image> Backgrounds::PlayField(PlayFieldLook look) {
    return DrawnWhenRead(Backgrounds::kWidth, Backgrounds::kHeight, [=](ArtCanvas& canvas) {
        switch (look) {
            case PlayFieldLook::Meadow:
                DrawMeadow(canvas);
                break;
            case PlayFieldLook::Beach:
                DrawBeach(canvas);
                break;
            case PlayFieldLook::Snow:
                DrawSnow(canvas);
                break;
            case PlayFieldLook::Night:
                DrawNight(canvas);
                break;
        }
    });
}

std::shared_ptr<Image> Backgrounds::Menu() {
    return DrawnWhenRead(Backgrounds::kWidth, Backgrounds::kHeight, [=](ArtCanvas& canvas) {
        VerticalGradient(canvas, Color::Hex(0x3A7BFF), Color::Hex(0x9B5CF0));
        const Vector2 sun{kW / 2, kH * 0.36f};
        constexpr int kRays = 14;
        for (int i = 0; i < kRays; ++i) {
            const float a0 = (i - 0.25f) / kRays * kTau, a1 = (i + 0.25f) / kRays * kTau;
            const Shape ray = Shape::Polygon({sun,
                                              {sun.x + 900 * std::cos(a0), sun.y + 900 * std::sin(a0)},
                                              {sun.x + 900 * std::cos(a1), sun.y + 900 * std::sin(a1)}});
            canvas.Fill(ray, Paint::Radial(sun, 700, kWhite.WithAlpha(0.18f), kWhite.WithAlpha(0)));
        }
        DrawGlow(canvas, sun, 260, Color::Hex(0xFFF2B0, 0.5f));
        constexpr int kStars = 40;
        for (int i = 0; i < kStars; ++i) {
            const Vector2 at{Hash01(kMenuSeed, i) * kW, Hash01(kMenuSeed, i + 300) * kH * 0.7f};
            const float size = 3 + 5 * Hash01(kMenuSeed, i + 600);
            canvas.Fill(Shape::Polygon(StarPoints(at, size, size * 0.35f, 4)), kWhite.WithAlpha(0.7f));
        }
        // Clouds are opaque, so that their overlapping puffs show no seams.
        constexpr Color kNearCloud = Color::Hex(0xF6F2FF), kFarCloud = Color::Hex(0x8FA8FF);
        Cloud(canvas, {90, 860}, 90, Darker(kNearCloud, 0.04f));
        Cloud(canvas, {500, 840}, 80, Darker(kNearCloud, 0.04f));
        Cloud(canvas, {300, 900}, 120, kNearCloud);
        canvas.Fill(Shape::Polygon(Corners({0, 900, kW, 60})), kNearCloud);
        Cloud(canvas, {460, 160}, 50, kFarCloud);
        Cloud(canvas, {80, 240}, 40, Mix(kFarCloud, Color::Hex(0x6F7BFF), 0.3f));
    });
}

std::shared_ptr<Image> Backgrounds::Loading() {
    return DrawnWhenRead(Backgrounds::kWidth, Backgrounds::kHeight, [=](ArtCanvas& canvas) {
        VerticalGradient(canvas, Color::Hex(0x2B1B5A), Color::Hex(0x0E6BA8));
        constexpr int kBubbles = 22;
        for (int i = 0; i < kBubbles; ++i) {
            const Vector2 at{Hash01(kLoadingSeed, i) * kW, Hash01(kLoadingSeed, i + 100) * kH};
            const float r = 20 + 70 * Hash01(kLoadingSeed, i + 200);
            const Color color = (i % 3 == 0) ? kPink : (i % 3 == 1 ? kCyan : kPurple);
            canvas.Fill(Shape::Circle(at, r),
                        Paint::Radial(at, r, color.WithAlpha(0.22f), color.WithAlpha(0.02f)));
        }
        constexpr int kStars = 60;
        for (int i = 0; i < kStars; ++i) {
            const Vector2 at{Hash01(kLoadingSeed, i + 400) * kW, Hash01(kLoadingSeed, i + 500) * kH};
            canvas.Fill(Shape::Circle(at, 1 + 2 * Hash01(kLoadingSeed, i + 600)), kWhite.WithAlpha(0.7f));
        }
        Vignette(canvas, 0.3f);
    });
}

}  // namespace content::art
