/*
 * Builds the shared cartoon look from the canvas's fills and gradients. A raised shape goes
 * through a style (shadow, ink outline, shaded fill) and then gets a gloss clipped to its edge;
 * flat details skip the shading and gloss. Sizes follow from the shape's bounding box, so the look
 * scales with the art. The rest makes curve and heart points, places art in a design square and
 * hashes numbers for scattering.
 */
#include "content/art/cartoon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::art::cartoon {
namespace {
// The gloss: an ellipse over the upper part of the shape's box, shifted to the left.
constexpr float kGlossWidth = 0.62f, kGlossHeight = 0.30f;
constexpr float kGlossLeft = 0.36f, kGlossTop = 0.24f;
// A shadow spreads by about its drop.
constexpr float kShadowSoftnessPerDrop = 1.2f;
}  // namespace

Paint Shaded(Color base, Rect box) {
    return Paint::Linear({box.x, box.y}, Lighter(base, kTopLight), {box.x, box.y + box.height},
                         Darker(base, kBottomShade));
}

void DrawShape(ArtCanvas& canvas, const Shape& shape, Color base, float outline, float shadowDrop) {
    const Rect box = shape.Bounds();
    Style style;
    style.fill = Shaded(base, box);
    style.outline = kInk;
    style.outlineWidth = outline;
    // Without a drop the style's shadow fields keep their defaults. A drop of 5 gives a softness
    // of 6.
    if (shadowDrop > 0) {
        style.shadow = kShadow;
        style.shadowOffset = {0, shadowDrop};
        style.shadowSoftness = shadowDrop * kShadowSoftnessPerDrop;
    }
    canvas.Draw(shape, style);
    DrawGloss(canvas, shape);
}

void DrawFlat(ArtCanvas& canvas, const Shape& shape, Color fill, float outline) {
    Style style;
    style.fill = fill;
    style.outline = kInk;
    style.outlineWidth = outline;
    canvas.Draw(shape, style);
}

void DrawGloss(ArtCanvas& canvas, const Shape& shape, float opacity) {
    const Rect box = shape.Bounds();
    // In a 100 by 100 box the ellipse is centred on (36, 24) with radii (31, 15), so it covers x 5
    // to 67 and y 9 to 39.
    const Vector2 centre{box.x + box.width * kGlossLeft, box.y + box.height * kGlossTop};
    const Vector2 radii{box.width * kGlossWidth / 2, box.height * kGlossHeight / 2};
    const Paint gloss = Paint::Linear({centre.x, centre.y - radii.y}, kWhite.WithAlpha(opacity),
                                      {centre.x, centre.y + radii.y}, kWhite.WithAlpha(0));
    canvas.FillClipped(Shape::Ellipse(centre, radii), shape, gloss);
}

void DrawGlow(ArtCanvas& canvas, Vector2 centre, float radius, Color color) {
    canvas.Fill(Shape::Circle(centre, radius), Paint::Radial(centre, radius, color, color.WithAlpha(0)));
}

std::vector<Vector2> CurvePoints(Vector2 from, Vector2 control, Vector2 to, int count) {
    std::vector<Vector2> points;
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / (count - 1), u = 1 - t;
        // The three weights add up to 1; halfway along they are 0.25, 0.5 and 0.25, so the curve
        // bends towards `control` without reaching it.
        points.push_back(from * (u * u) + control * (2 * u * t) + to * (t * t));
    }
    return points;
}

Shape Heart(Vector2 centre, float width) {
    // The classic heart curve: 32 units wide, its lobes 12 units above and its tip 17 below the origin.
    constexpr int kPoints = 72;
    constexpr float kCurveWidth = 32, kCurveMiddle = 2.5f;
    const float scale = width / kCurveWidth;
    std::vector<Vector2> points;
    for (int i = 0; i < kPoints; ++i) {
        const float t = 2 * std::numbers::pi_v<float> * i / kPoints;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float up = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // `up` runs from about 12 to -17; the 2.5 shift centres that span, giving 14.5 units
        // either way.
        points.push_back({centre.x + x * scale, centre.y + (-up - kCurveMiddle) * scale});
    }
    return Shape::Polygon(std::move(points));
}

DesignSpace::DesignSpace(ArtCanvas& canvas, Vector2 centre, float size, float designSize) : canvas_(canvas) {
    canvas_.Save();
    canvas_.Translate(centre);
    // The last step acts on points first. With designSize 100, size 50 and centre (200, 200), the
    // design's corner (0, 0) moves to (-50, -50), shrinks to (-25, -25) and lands on (175, 175).
    // Line widths shrink by the same half.
    canvas_.Scale(size / designSize);
    canvas_.Translate({-designSize / 2, -designSize / 2});
}

DesignSpace::~DesignSpace() {
    // Undoes the constructor's Save, so any Save made meanwhile must be restored first.
    canvas_.Restore();
}

float Hash01(std::uint32_t seed, std::uint32_t index) {
    // A few rounds of an integer mixer (the finaliser of a well-known 32-bit hash).
    std::uint32_t h = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // The upper 24 bits fit a float exactly, so the result can't round up to 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace content::art::cartoon
