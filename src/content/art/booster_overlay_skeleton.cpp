#include "content/art/booster_overlay_skeleton.h"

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
using platform::Painter;
using platform::SkeletonPose;
using platform::Sprite;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kSeed = 31;
constexpr int kCrosses = 6, kArrows = 5, kFlames = 8, kOrbiters = 4;

std::shared_ptr<Sprite> MakeSprite(int width, int height, const std::function<void(ArtCanvas&)>& draw) {
    return std::make_shared<Sprite>(DrawnWhenRead(width, height, draw));
}

struct OverlaySprites {
    std::shared_ptr<Sprite> cross = MakeSprite(64, 64, [](ArtCanvas& c) {
        const Shape arms[] = {Shape::RoundedRect({22, 6, 20, 52}, 7), Shape::RoundedRect({6, 22, 52, 20}, 7)};
        // Both outlines come before both fills, or the second arm's outline would cut through the
        // first. The fills share one shading rectangle, so no seam shows where they cross.
        for (const Shape& arm : arms) c.FillOffset(arm, 4, 0, kInk);
        for (const Shape& arm : arms) c.Fill(arm, Shaded(kLime, {6, 6, 52, 52}));
    });
    std::shared_ptr<Sprite> arrow = MakeSprite(64, 80, [](ArtCanvas& c) {
        DrawShape(c, Shape::Polygon({{32, 6}, {58, 36}, {42, 36}, {42, 74}, {22, 74}, {22, 36}, {6, 36}}),
                  kCyan, 4);
    });
    std::shared_ptr<Sprite> ring = MakeSprite(256, 256, [](ArtCanvas& c) {
        c.Stroke(Shape::Circle({128, 128}, 112), 16, kWhite.WithAlpha(0.9f));
        c.Stroke(Shape::Circle({128, 128}, 112), 36, kWhite.WithAlpha(0.25f));
    });
    std::shared_ptr<Sprite> glow = MakeSprite(128, 128, [](ArtCanvas& c) {
        DrawGlow(c, {64, 64}, 64, kWhite);
    });
    std::shared_ptr<Sprite> flame = MakeSprite(96, 128, [](ArtCanvas& c) {
        // Four curves joined end to end: from the foot up the left side to the tip at (50, 4),
        // then down the right side back to the foot.
        std::vector<Vector2> outer = CurvePoints({48, 124}, {0, 110}, {22, 60}, 10);
        for (Vector2 p : CurvePoints({22, 60}, {34, 30}, {50, 4}, 8)) outer.push_back(p);
        for (Vector2 p : CurvePoints({50, 4}, {72, 44}, {80, 74}, 8)) outer.push_back(p);
        for (Vector2 p : CurvePoints({80, 74}, {96, 118}, {48, 124}, 10)) outer.push_back(p);
        c.Fill(Shape::Polygon(outer), Paint::Linear({0, 4}, kYellow, {0, 124}, kOrange));
        c.Fill(Shape::Ellipse({50, 96}, {18, 26}), kWhite.WithAlpha(0.7f));
    });
    std::shared_ptr<Sprite> sparkle = MakeSprite(64, 64, [](ArtCanvas& c) {
        DrawGlow(c, {32, 32}, 28, kWhite.WithAlpha(0.7f));
        c.Fill(Shape::Polygon(StarPoints({32, 32}, 30, 6, 4)), kWhite);
    });

    std::array<const Sprite*, 6> All() const {
        return {cross.get(), arrow.get(), ring.get(), glow.get(), flame.get(), sparkle.get()};
    }
};

Color Tinted(Color tint, Color color, float alpha) {
    // Multiplies channel by channel, so the pose's own colour and opacity also tint and fade the
    // overlay. The clamp matters: callers pass opacities up to 1.5, and a sine at the end of its
    // half wave can fall just below 0.
    return {tint.r * color.r, tint.g * color.g, tint.b * color.b,
            tint.a * color.a * std::clamp(alpha, 0.0f, 1.0f)};
}

void DrawCentred(Painter& painter, const Sprite& sprite, Vector2 centre, Vector2 size, Color tint,
                 float turn = 0) {
    if (tint.a <= 0 || size.x <= 0 || size.y <= 0) return;
    painter.DrawSprite(sprite, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, tint, turn);
}

// A moment of a short rise: 0 before `start`, 0 to 1 over `length`, then done.
float Rise(float p, float start, float length) {
    // The result is not clamped: p = 0.1 with start 0.24 and length 0.6 gives about -0.23. The
    // caller skips values outside 0 to 1.
    return (p - start) / length;
}

void DrawRising(Painter& painter, const OverlaySprites& art, const Sprite& sprite, const SkeletonPose& pose,
                Rect rect, float p, int count, Color color, Color ringColor) {
    const Vector2 c = rect.Center();
    const float w = rect.width, h = rect.height;
    // The ring grows from 0.45 to 1.2 times the width while it fades out, and is flattened to look
    // as if it lay around the creature.
    const float ring = 0.45f + 0.75f * p;
    DrawCentred(painter, *art.glow, c, {w * 0.9f, h * 0.9f},
                Tinted(pose.color, ringColor, 0.55f * std::sin(kPi * p)));
    DrawCentred(painter, *art.ring, c, {w * ring, h * ring * 0.6f}, Tinted(pose.color, ringColor, 1 - p));
    for (int i = 0; i < count; ++i) {
        // Piece i starts at 0.08 * i and lasts 0.6. The sixth starts at 0.4 and ends exactly at 1;
        // a seventh would be cut off at 1.08, so more pieces need a shorter delay or life.
        const float q = Rise(p, i * 0.08f, 0.6f);
        if (q <= 0 || q >= 1) continue;
        const float x = c.x + (Hash01(kSeed, i) - 0.5f) * 0.7f * w;
        const float y = c.y - 0.25f * h + q * 0.75f * h;
        const float size = w * (0.12f + 0.06f * std::sin(kPi * q));
        // The height follows the sprite's own proportions: the 64 x 80 arrow is drawn 1.25 times
        // as tall as wide. Opacity passes 1 and is clamped, so a piece stays solid from about 0.23
        // to 0.77 of its rise.
        DrawCentred(painter, sprite, {x, y}, {size, size * sprite.worldSize().y / sprite.worldSize().x},
                    Tinted(pose.color, color, std::sin(kPi * q) * 1.5f));
    }
}

void DrawFullXp(Painter& painter, const OverlaySprites& art, const SkeletonPose& pose, Rect rect, float p) {
    const Vector2 c = rect.Center();
    const float w = rect.width, h = rect.height;
    DrawCentred(painter, *art.glow, c, {w, h},
                Tinted(pose.color, kGold, 0.45f + 0.15f * std::sin(2 * kPi * p)));
    const Vector2 ring{0.4f * w, 0.16f * h};
    const Vector2 base{c.x, c.y - 0.3f * h};
    for (int i = 0; i < kFlames; ++i) {
        // The flames make a quarter turn per cycle. With eight of them that is two places, so at
        // the end they stand on the same spots as at the start; this holds only while kFlames is a
        // multiple of 4.
        const float a = 2 * kPi * (static_cast<float>(i) / kFlames + p * 0.25f);
        const float flicker = 0.85f + 0.25f * std::sin(2 * kPi * (2 * p + static_cast<float>(i) / kFlames));
        const Vector2 at{base.x + ring.x * std::cos(a), base.y + ring.y * std::sin(a)};
        const float size = w * 0.2f * flicker;
        // Lifting the centre by half the height keeps the flame's foot on the ring while its size
        // flickers between 0.6 and 1.1 of normal.
        DrawCentred(painter, *art.flame, {at.x, at.y + size * 0.5f}, {size * 0.75f, size},
                    Tinted(pose.color, kWhite, 0.9f));
    }
    for (int i = 0; i < kOrbiters; ++i) {
        // One full turn per cycle brings each sparkle back to where it began.
        const float a = 2 * kPi * (p + static_cast<float>(i) / kOrbiters);
        const Vector2 at{c.x + 0.42f * w * std::cos(a), c.y + 0.1f * h + 0.3f * h * std::sin(a)};
        DrawCentred(painter, *art.sparkle, at, {w * 0.12f, w * 0.12f}, Tinted(pose.color, kYellow, 0.8f));
    }
}

}  // namespace

std::shared_ptr<platform::SkeletonData> BoosterOverlaySkeleton::MakeData() {
    auto art = std::make_shared<OverlaySprites>();
    auto draw = [art](Painter& painter, const SkeletonPose& pose, Rect rect) {
        if (rect.width < 1 || rect.height < 1 || pose.duration <= 0) return;
        const float p = std::clamp(pose.time / pose.duration, 0.0f, 1.0f);
        if (pose.animation == "heal")
            DrawRising(painter, *art, *art->cross, pose, rect, p, kCrosses, kWhite, kLime);
        else if (pose.animation == "expup")
            DrawRising(painter, *art, *art->arrow, pose, rect, p, kArrows, kWhite, kCyan);
        else if (pose.animation == "fullxp")
            DrawFullXp(painter, *art, pose, rect, p);
    };
    auto drawAhead = [art] {
        for (const Sprite* sprite : art->All()) sprite->MakeReady();
    };
    auto drawnAhead = [art] {
        const auto all = art->All();
        return std::all_of(all.begin(), all.end(), [](const Sprite* sprite) { return sprite->IsReady(); });
    };
    return std::make_shared<platform::SkeletonData>(
        std::set<std::string>{"default"},
        std::map<std::string, float>{
            {"heal", kHealSeconds}, {"expup", kExpUpSeconds}, {"fullxp", kFullXpSeconds}},
        std::move(draw), kWorldSize, platform::SkeletonData::Preparation{drawAhead, drawnAhead});
}

}  // namespace content::art
