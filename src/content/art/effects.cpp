#include "content/art/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/art/art_canvas.h"
#include "content/art/cartoon.h"

namespace content::art {
namespace {
using namespace cartoon;
using platform::Image;

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Because the seed is fixed, a chunk of the kill burst keeps its direction, reach and size from
// one frame to the next; otherwise the bits would jump about.
constexpr std::uint32_t kKillSeed = 11, kConfettiSeed = 23;
constexpr int kKillChunks = 12;
constexpr std::array<Color, 6> kConfettiColors{kRed, kYellow, kCyan, kLime, kPink, kPurple};

// Takes whole turns, not degrees, and subtracts the sine because y points down. From (100, 100)
// with radius 50, 0.25 turns gives (100, 50), straight up.
Vector2 Polar(Vector2 centre, float radius, float turns) {
    return {centre.x + radius * std::cos(kTau * turns), centre.y - radius * std::sin(kTau * turns)};
}

// Frame `index` of `count` of the kill burst.
std::shared_ptr<Image> KillFrame(int index, int count) {
    // The last frame still shows the bits settling; the effect is put away after it.
    const float t = count > 0 ? static_cast<float>(index) / count : 0.0f;
    const float fade = 1 - t * t;
    return DrawnWhenRead(Effects::kKillFrameSize, Effects::kKillFrameSize, [=](ArtCanvas& canvas) {
        const Vector2 c{Effects::kKillFrameSize / 2.0f, Effects::kKillFrameSize / 2.0f};
        // A flash that fades fast, a ring that widens, and bits flying out.
        DrawGlow(canvas, c, 60 + 50 * t, kYellow.WithAlpha(0.9f * (1 - t)));
        const float ring = 30 + 80 * std::sqrt(t);
        canvas.Stroke(Shape::Circle(c, ring), 18 * (1 - t) + 2, kWhite.WithAlpha(fade));
        for (int i = 0; i < kKillChunks; ++i) {
            const float angle = (i + 0.5f * Hash01(kKillSeed, i)) / kKillChunks;
            const float reach = (40 + 60 * Hash01(kKillSeed, i + 100)) * (0.3f + 0.9f * t);
            const Vector2 at = Polar(c, reach, angle);
            const Color color = kConfettiColors[static_cast<std::size_t>(i) % kConfettiColors.size()];
            const float size = (10 + 6 * Hash01(kKillSeed, i + 200)) * (1 - 0.6f * t);
            if (i % 2 == 0)
                DrawFlat(canvas, Shape::Polygon(StarPoints(at, size, size * 0.45f, 5)), color.WithAlpha(fade),
                         3 * fade);
            else
                DrawFlat(canvas, Shape::Circle(at, size * 0.7f), color.WithAlpha(fade), 3 * fade);
        }
        if (t < 0.5f) {
            const float s = 1 - 2 * t;
            DrawFlat(canvas, Shape::Polygon(StarPoints(c, 56 * s + 10, 22 * s + 4, 8)), kWhite.WithAlpha(s),
                     0);
        }
    });
}

}  // namespace

std::shared_ptr<Image> Effects::KillSheet(int count) {
    return std::make_shared<Image>(
        kKillFrameSize * std::max(count, 1), kKillFrameSize, [count](Image& sheet) {
            for (int i = 0; i < count; ++i) {
                const auto frame = KillFrame(i, count);
                for (int y = 0; y < kKillFrameSize; ++y)
                    std::copy_n(&frame->At(0, y), kKillFrameSize, &sheet.At(i * kKillFrameSize, y));
            }
        });
}


std::shared_ptr<Image> Effects::Confetti(int index) {
    return DrawnWhenRead(kConfettiSize, kConfettiSize, [=](ArtCanvas& canvas) {
        const Vector2 c{kConfettiSize / 2.0f, kConfettiSize / 2.0f};
        const Color color = kConfettiColors[static_cast<std::size_t>(index) % kConfettiColors.size()];
        const float turn = 360 * Hash01(kConfettiSeed, index);
        switch (index % 4) {
            case 0:
                DrawFlat(canvas, Shape::Polygon(Turned(Corners({c.x - 8, c.y - 16, 16, 32}), c, turn)), color,
                         2);
                break;
            case 1:
                DrawFlat(canvas, Shape::Circle(c, 12), color, 2);
                break;
            case 2:
                DrawFlat(canvas, Shape::Polygon(Turned(RegularPolygon(c, 16, 3), c, turn)), color, 2);
                break;
            default:
                DrawFlat(canvas, Shape::Polygon(StarPoints(c, 18, 8, 5)), color, 2);
                break;
        }
        DrawGloss(canvas, Shape::Circle(c, 14), 0.35f);
    });
}

std::shared_ptr<Image> Effects::Rays() {
    constexpr int kSide = 512, kRays = 16;
    return DrawnWhenRead(kSide, kSide, [=](ArtCanvas& canvas) {
        const Vector2 c{kSide / 2.0f, kSide / 2.0f};
        const float r = kSide / 2.0f;
        const Paint light = Paint::Radial(c, r, kWhite.WithAlpha(0.85f), kWhite.WithAlpha(0));
        for (int i = 0; i < kRays; ++i) {
            const float a0 = (i - 0.22f) / kRays, a1 = (i + 0.22f) / kRays;
            canvas.Fill(Shape::Polygon({c, Polar(c, r * 1.4f, a0), Polar(c, r * 1.4f, a1)}), light);
        }
        DrawGlow(canvas, c, r * 0.55f, kWhite.WithAlpha(0.6f));
    });
}

std::shared_ptr<Image> Effects::Glow() {
    constexpr int kSide = 256;
    return DrawnWhenRead(kSide, kSide, [=](ArtCanvas& canvas) {
        DrawGlow(canvas, {kSide / 2.0f, kSide / 2.0f}, kSide / 2.0f, kWhite);
    });
}

std::shared_ptr<Image> Effects::Sparkle() {
    constexpr int kSide = 96;
    return DrawnWhenRead(kSide, kSide, [=](ArtCanvas& canvas) {
        const Vector2 c{kSide / 2.0f, kSide / 2.0f};
        DrawGlow(canvas, c, 40, kYellow.WithAlpha(0.7f));
        canvas.Fill(Shape::Polygon(StarPoints(c, 46, 9, 4)), kWhite);
        canvas.Fill(Shape::Polygon(Turned(StarPoints(c, 24, 6, 4), c, 45)), kWhite.WithAlpha(0.8f));
    });
}

std::shared_ptr<Image> Effects::ShieldBubble() {
    constexpr int kSide = 300;
    return DrawnWhenRead(kSide, kSide, [=](ArtCanvas& canvas) {
        const Vector2 c{kSide / 2.0f, kSide / 2.0f};
        const float r = 140;
        canvas.Fill(Shape::Circle(c, r), Paint::Radial(c, r, kSky.WithAlpha(0.08f), kSky.WithAlpha(0.45f)));
        // A faint honeycomb, strongest near the rim.
        for (int row = -4; row <= 4; ++row)
            for (int col = -4; col <= 4; ++col) {
                const Vector2 at{c.x + col * 36.0f + (row % 2 != 0 ? 18.0f : 0.0f), c.y + row * 31.0f};
                const float d = Vector2::Distance(at, c);
                if (d > r - 14) continue;
                canvas.FillClipped(Shape::Polyline(
                                       [&] {
                                           auto hex = RegularPolygon(at, 20, 6, 30);
                                           hex.push_back(hex.front());
                                           return hex;
                                       }(),
                                       2.5f),
                                   Shape::Circle(c, r), kWhite.WithAlpha(0.35f * d / r));
            }
        canvas.Stroke(Shape::Circle(c, r), 8, kCyan.WithAlpha(0.8f));
        canvas.Stroke(Shape::Circle(c, r - 8), 3, kWhite.WithAlpha(0.6f));
        canvas.Fill(Shape::Polyline(ArcPoints(c, r - 24, 105, 160, 12), 12), kWhite.WithAlpha(0.55f));
        canvas.Fill(Shape::Circle(Polar(c, r - 24, 0.47f), 7), kWhite.WithAlpha(0.6f));
    });
}

std::shared_ptr<Image> Effects::BossAttack() {
    constexpr int kSide = 400;
    return DrawnWhenRead(kSide, kSide, [=](ArtCanvas& canvas) {
        const Vector2 c{kSide / 2.0f, kSide / 2.0f};
        canvas.Fill(Shape::Circle(c, 190),
                    Paint::Radial(c, 190, kRed.WithAlpha(0.05f), kOrange.WithAlpha(0.45f)));
        canvas.Stroke(Shape::Circle(c, 180), 16, kRed.WithAlpha(0.85f));
        canvas.Stroke(Shape::Circle(c, 168), 4, kYellow.WithAlpha(0.8f));
        constexpr int kSpikes = 12;
        for (int i = 0; i < kSpikes; ++i) {
            const float a = static_cast<float>(i) / kSpikes;
            const Shape spike =
                Shape::Polygon({Polar(c, 150, a - 0.02f), Polar(c, 196, a), Polar(c, 150, a + 0.02f)});
            DrawFlat(canvas, spike, kOrange.WithAlpha(0.9f), 3);
        }
    });
}

std::shared_ptr<Image> Effects::BoosterBubble() {
    constexpr int kSide = 240;
    return DrawnWhenRead(kSide, kSide, [=](ArtCanvas& canvas) {
        const Vector2 c{kSide / 2.0f, kSide / 2.0f};
        const float r = 110;
        DrawGlow(canvas, c, r + 8, kYellow.WithAlpha(0.35f));
        canvas.Fill(Shape::Circle(c, r), Paint::Radial(c, r, kWhite.WithAlpha(0.15f), kSky.WithAlpha(0.4f)));
        canvas.Stroke(Shape::Circle(c, r), 6, kWhite.WithAlpha(0.85f));
        canvas.Fill(Shape::Polyline(ArcPoints(c, r - 18, 110, 155, 10), 10), kWhite.WithAlpha(0.7f));
    });
}

std::shared_ptr<Image> Effects::HitFlash() {
    // Stretched over the whole screen, and a smooth gradient: a quarter of the screen's size in
    // each direction looks the same scaled up, at a sixteenth of the memory.
    constexpr int kW = 135, kH = 240;
    // Red towards the edges of the screen, clear in the middle.
    return std::make_shared<Image>(kW, kH, [](Image& image) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float dx = std::abs(x + 0.5f - kW / 2.0f) / (kW / 2.0f),
                            dy = std::abs(y + 0.5f - kH / 2.0f) / (kH / 2.0f);
                const float edge = std::clamp((std::max(dx, dy) - 0.55f) / 0.45f, 0.0f, 1.0f);
                image.At(x, y) = Image::Pack(kRed.WithAlpha(0.75f * edge * edge));
            }
    });
}

std::shared_ptr<Image> Effects::TutorialHand() {
    constexpr int kW = 220, kH = 260;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        constexpr float kOutline = 6;
        // A gloved hand pointing up and to the left, its fingertip near the top-left corner.
        canvas.Save();
        canvas.Translate({110, 140});
        canvas.Rotate(28);
        const Shape finger = Shape::RoundedRect({-22, -130, 40, 110}, 20);
        const Shape palm = Shape::RoundedRect({-36, -40, 100, 110}, 36);
        const Shape thumb = Shape::Line({-62, -22}, {-24, 4}, 30);
        const Shape knuckles[] = {Shape::RoundedRect({14, -52, 28, 56}, 14),
                                  Shape::RoundedRect({40, -44, 26, 52}, 13)};
        for (const Shape* s : {&finger, &palm, &thumb, &knuckles[0], &knuckles[1]})
            canvas.FillOffset(*s, kOutline, 0, kInk);
        for (const Shape* s : {&finger, &palm, &thumb, &knuckles[0], &knuckles[1]})
            canvas.Fill(*s, Shaded(kWhite, {-72, -130, 140, 200}));
        canvas.Fill(Shape::RoundedRect({-30, 44, 88, 26}, 8), kSky);
        canvas.Stroke(Shape::RoundedRect({-30, 44, 88, 26}, 8), 4, kInk);
        canvas.Restore();
    });
}

}  // namespace content::art
