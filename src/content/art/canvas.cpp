/*
 * Draws antialiased vector shapes and scaled images into a pixel image by measuring signed
 * distances. A shape answers how far a point lies from its edge (negative inside), a paint answers
 * the colour at a point, and Rasterize turns both into blended pixels; the fill and stroke calls
 * differ in the distance function they hand it. Shapes and paints stay in drawing coordinates:
 * pixel centres are taken back through the inverse of the current transform, and scale_ converts
 * distances to pixels. So transform_ and scale_ must change together, and Save and Restore keep
 * them as a pair.
 */
#include "content/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::art {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;
// Edge pixels are sampled on a grid of this many points per side.
constexpr int kSamplesPerSide = 4;
constexpr float kSampleWeight = 1.0f / (kSamplesPerSide * kSamplesPerSide);
// A pixel whose centre lies further than this from the edge (in pixels) is wholly inside or
// outside: half the pixel's diagonal, with room for the approximate ellipse distance.
constexpr float kEdgeBand = 1.0f;
// Pixels are visited in square blocks of this side, so that blocks far from every edge are
// skipped or filled after one look.
constexpr int kBlock = 8;
constexpr float kBlockHalfDiagonal = kBlock * 0.70711f;

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
// The plain square root: hypot's care for overflow costs more than the whole pixel, and art
// coordinates are small.
float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float PointDistance(Vector2 a, Vector2 b) {
    return Length(a - b);
}

// Projects p onto the segment and clamps to its ends, so beyond an end the distance is to that end
// point. For a = (0, 0), b = (10, 0), p = (13, 4), t is 1.3 clamped to 1 and the result is 5. A
// segment of no length counts as the point a.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a, ap = p - a;
    const float lengthSquared = Dot(ab, ab);
    const float t = lengthSquared > 0 ? std::clamp(Dot(ap, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(ap - ab * t);
}

Rect BoxOf(const std::vector<Vector2>& points, float grow) {
    if (points.empty()) return {};
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0 - grow, y0 - grow, x1 - x0 + 2 * grow, y1 - y0 + 2 * grow};
}

// Averaging texels needs premultiplied colours; see DrawImage. The image itself stores straight
// alpha, so the result must be divided by alpha again before blending.
Color Premultiplied(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

// The image's pixel layout (R, G, B, A bytes in memory order), without the rounding calls of
// Image::Pack: blending runs for every covered pixel of every shape.
constexpr float kByte = 255;
constexpr float kInverseByte = 1 / kByte;

std::uint32_t ToByte(float channel) {
    // Adding a half before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The
    // clamp keeps a channel from spilling into its neighbour's bits in PackPixel.
    return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * kByte + 0.5f);
}

std::uint32_t PackPixel(Color c) {
    return ToByte(c.r) | ToByte(c.g) << 8 | ToByte(c.b) << 16 | ToByte(c.a) << 24;
}

Color UnpackPixel(std::uint32_t p) {
    return {(p & 0xFF) * kInverseByte, ((p >> 8) & 0xFF) * kInverseByte, ((p >> 16) & 0xFF) * kInverseByte,
            (p >> 24) * kInverseByte};
}

}  // namespace

// ---- Paint ---------------------------------------------------------------------------------

Paint Paint::Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor) {
    return Paint(Kind::Linear, from, to, 0, fromColor, toColor);
}

Paint Paint::Radial(Vector2 centre, float radius, Color inner, Color outer) {
    // The smallest radius keeps the division in At from dividing by zero.
    return Paint(Kind::Radial, centre, {}, std::max(radius, 1e-6f), inner, outer);
}

// Takes p in drawing coordinates, the same space as the shape. Beyond the ends of a gradient the
// nearer end colour continues, because t is clamped.
Color Paint::At(Vector2 p) const {
    switch (kind_) {
        case Kind::Solid:
            return c0_;
        case Kind::Linear: {
            const Vector2 axis = p1_ - p0_;
            const float lengthSquared = Dot(axis, axis);
            // The projection of p onto the axis, as a fraction of its length: with the axis from
            // (0, 0) to (0, 10), a point at y = 4 gives 0.4 whatever its x. Two equal end points
            // give the first colour everywhere.
            const float t = lengthSquared > 0 ? Dot(p - p0_, axis) / lengthSquared : 0.0f;
            return Mix(c0_, c1_, std::clamp(t, 0.0f, 1.0f));
        }
        case Kind::Radial:
            return Mix(c0_, c1_, std::clamp(PointDistance(p, p0_) / radius_, 0.0f, 1.0f));
    }
    return c0_;
}

// ---- Shape ---------------------------------------------------------------------------------

Shape Shape::Circle(Vector2 centre, float radius) {
    return Shape(CircleData{centre, std::max(radius, 0.0f)});
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    // Distance divides by the radii and by their squares, so neither may be zero.
    return Shape(EllipseData{centre, {std::max(radii.x, 1e-4f), std::max(radii.y, 1e-4f)}});
}

Shape Shape::RoundedRect(Rect rect, float cornerRadius) {
    // A rectangle with a negative size covers the same area: the centre is still right and the
    // half sizes are made positive. The corner radius can't exceed the shorter half side, where
    // the ends become half circles.
    const Vector2 half{std::abs(rect.width) / 2, std::abs(rect.height) / 2};
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    return Shape(RoundedRectData{{rect.x + rect.width / 2, rect.y + rect.height / 2}, half, radius});
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    return Shape(PolygonData{std::move(points)});
}

Shape Shape::Line(Vector2 from, Vector2 to, float width) {
    return Polyline({from, to}, width);
}

Shape Shape::Polyline(std::vector<Vector2> points, float width) {
    return Shape(PolylineData{std::move(points), std::max(width, 0.0f) / 2});
}

// The signed distance from p to the edge in drawing units: negative inside, zero on the edge,
// positive outside. Rasterize multiplies it by the canvas scale to get pixels.
float Shape::Distance(Vector2 p) const {
    struct Visitor {
        Vector2 p;
        float operator()(const CircleData& s) const { return PointDistance(p, s.centre) - s.radius; }
        float operator()(const EllipseData& s) const {
            // A first-order estimate: exact on the edge and close to it, where coverage is decided.
            const Vector2 q = p - s.centre;
            // k0 is 1 on the edge, and k1 is k0 times its gradient's length. With radii (10, 5)
            // and q = (12, 0), k0 = 1.2, k1 = 0.12 and the result is 1.2 * 0.2 / 0.12 = 2.
            const float k0 = Length({q.x / s.radii.x, q.y / s.radii.y});
            const float k1 = Length({q.x / (s.radii.x * s.radii.x), q.y / (s.radii.y * s.radii.y)});
            // At the centre both terms vanish, so the quotient is undefined; the nearest edge is
            // the shorter radius away.
            if (k1 < 1e-9f) return -std::min(s.radii.x, s.radii.y);
            return k0 * (k0 - 1) / k1;
        }
        float operator()(const RoundedRectData& s) const {
            // q is measured from the corner of the rectangle shrunk by the radius, using symmetry
            // to treat one quarter. With half sizes (10, 5), radius 2 and p 13 to the right of the
            // centre, q = (5, -3), so the distance is 5 + 0 - 2 = 3.
            const Vector2 q{std::abs(p.x - s.centre.x) - s.halfSize.x + s.radius,
                            std::abs(p.y - s.centre.y) - s.halfSize.y + s.radius};
            const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - s.radius;
        }
        float operator()(const PolygonData& s) const {
            const auto& v = s.points;
            // Fewer than three points enclose nothing; a huge distance makes the shape cover no
            // pixel.
            if (v.size() < 3) return 1e9f;
            float best = Dot(p - v[0], p - v[0]);
            float sign = 1;
            // Visits the edges with j trailing i, starting from the last point, so the outline
            // closes itself and the first point need not be repeated. The smallest squared
            // distance is kept, which leaves a single square root for the end.
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                const Vector2 e = v[j] - v[i], w = p - v[i];
                const float t = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.0f, 1.0f);
                const Vector2 b = w - e * t;
                best = std::min(best, Dot(b, b));
                // Counts the edges that a horizontal ray from p crosses; each crossing flips the
                // sign, so an odd number means inside. Winding direction doesn't matter, and areas
                // a self-crossing outline covers twice count as outside. Comparing one end with >=
                // and the other with < counts a vertex at p's height once.
                const bool up = p.y >= v[i].y, below = p.y<v[j].y, left = e.x * w.y> e.y * w.x;
                if ((up && below && left) || (!up && !below && !left)) sign = -sign;
            }
            return sign * std::sqrt(best);
        }
        float operator()(const PolylineData& s) const {
            if (s.points.empty()) return 1e9f;
            // Starting from the first point makes a polyline of one point a round dot. Taking the
            // nearest segment and subtracting half the width gives round ends and joints.
            float best = PointDistance(p, s.points[0]);
            for (std::size_t i = 1; i < s.points.size(); ++i)
                best = std::min(best, SegmentDistance(p, s.points[i - 1], s.points[i]));
            return best - s.halfWidth;
        }
    };
    return std::visit(Visitor{p}, data_);
}

bool Shape::IsExact() const {
    // The ellipse's distance is an estimate that can be off far from the edge, so Rasterize must
    // not skip or fill whole blocks on its word.
    return !std::holds_alternative<EllipseData>(data_);
}

Rect Shape::Bounds() const {
    struct Visitor {
        Rect operator()(const CircleData& s) const {
            return {s.centre.x - s.radius, s.centre.y - s.radius, 2 * s.radius, 2 * s.radius};
        }
        Rect operator()(const EllipseData& s) const {
            return {s.centre.x - s.radii.x, s.centre.y - s.radii.y, 2 * s.radii.x, 2 * s.radii.y};
        }
        Rect operator()(const RoundedRectData& s) const {
            return {s.centre.x - s.halfSize.x, s.centre.y - s.halfSize.y, 2 * s.halfSize.x, 2 * s.halfSize.y};
        }
        Rect operator()(const PolygonData& s) const { return BoxOf(s.points, 0); }
        // The points are the middle of the line, so the box grows by half the width to hold the
        // round ends.
        Rect operator()(const PolylineData& s) const { return BoxOf(s.points, s.halfWidth); }
    };
    return std::visit(Visitor{}, data_);
}

// ---- Canvas --------------------------------------------------------------------------------

Canvas::Affine Canvas::Affine::Then(const Affine& in) const {
    // The product applies `in` first and this transform second. Since the canvas calls
    // transform_.Then(step), the latest step acts first on the points, within the space set up by
    // the earlier ones.
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

Canvas::Affine Canvas::Affine::Inverse() const {
    const float det = a * d - b * c;
    // A collapsed transform has no inverse; zeros then send every point to the origin instead of
    // dividing by almost zero.
    const float inv = std::abs(det) > 1e-12f ? 1 / det : 0;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Canvas::Canvas(platform::Image& image) : image_(image) {}

int Canvas::width() const {
    return image_.width();
}
int Canvas::height() const {
    return image_.height();
}

void Canvas::Clear(Color color) {
    // Replaces the pixels without blending, whatever the transform, so a transparent colour erases
    // the image.
    const std::uint32_t packed = PackPixel(color);
    std::fill(image_.data(), image_.data() + static_cast<std::size_t>(width()) * height(), packed);
    image_.MarkChanged();
}

void Canvas::Save() {
    stack_.push_back({transform_, scale_});
}

void Canvas::Restore() {
    // A Restore without a matching Save changes nothing.
    if (stack_.empty()) return;
    transform_ = stack_.back().transform;
    scale_ = stack_.back().scale;
    stack_.pop_back();
}

void Canvas::Translate(Vector2 offset) {
    transform_ = transform_.Then({1, 0, 0, 1, offset.x, offset.y});
}

void Canvas::Rotate(float degrees) {
    // Counter-clockwise as seen, with y pointing down.
    const float r = degrees * kDegreesToRadians;
    // With y down, the signs are the reverse of the textbook matrix: at 90 degrees (1, 0) goes to
    // (0, -1), which is up.
    const float cs = std::cos(r), sn = std::sin(r);
    transform_ = transform_.Then({cs, -sn, sn, cs, 0, 0});
}

void Canvas::Scale(float factor) {
    transform_ = transform_.Then({factor, 0, 0, factor, 0, 0});
    // Must follow the transform, as Rasterize turns distances into pixels with it. The absolute
    // value keeps distances' signs when a negative factor flips the art; MirrorX leaves lengths
    // alone and so needs no such step.
    scale_ *= std::abs(factor);
}

void Canvas::MirrorX() {
    transform_ = transform_.Then({-1, 0, 0, 1, 0, 0});
}

Vector2 Canvas::ToPixels(Vector2 p) const {
    return transform_.Apply(p);
}

// The pixels that the transformed box can touch, grown by `margin` pixels and cut to the image.
// All four corners are needed because a rotation can make any of them the outermost. The far ends
// are exclusive: x from 10.2 to 20.7 with a margin of 2 gives 8 up to, but not including, 24. A
// box off the image gives an empty range.
Canvas::PixelBox Canvas::Cover(Rect box, float margin) const {
    const Vector2 corners[] = {transform_.Apply({box.x, box.y}), transform_.Apply({box.x + box.width, box.y}),
                               transform_.Apply({box.x, box.y + box.height}),
                               transform_.Apply({box.x + box.width, box.y + box.height})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : corners) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {std::max(0, static_cast<int>(std::floor(x0 - margin))),
            std::max(0, static_cast<int>(std::floor(y0 - margin))),
            std::min(width(), static_cast<int>(std::ceil(x1 + margin)) + 1),
            std::min(height(), static_cast<int>(std::ceil(y1 + margin)) + 1)};
}

void Canvas::Blend(int x, int y, Color src, float coverage) {
    // Source-over blending with straight alpha; coverage simply scales the source's alpha.
    const float sa = src.a * coverage;
    if (sa <= 0) return;
    std::uint32_t& pixel = image_.At(x, y);
    if (sa >= 1) {
        pixel = PackPixel(src);
        return;
    }
    const Color dst = UnpackPixel(pixel);
    // Half-covered white over opaque black: sa = 0.5, keep = 0.5, outA = 1, so each colour channel
    // becomes 0.5. Over a fully transparent pixel keep is 0 and the source's colour stays pure.
    // Dividing by outA returns the sum to straight alpha.
    const float outA = sa + dst.a * (1 - sa);
    if (outA <= 0) return;
    const float keep = dst.a * (1 - sa);
    const float inverse = 1 / outA;
    pixel = PackPixel({(src.r * sa + dst.r * keep) * inverse, (src.g * sa + dst.g * keep) * inverse,
                       (src.b * sa + dst.b * keep) * inverse, outA});
}

// The one loop behind every shape. `distanceAt` takes drawing coordinates and returns a signed
// distance in drawing units; `margin` says how far beyond `box` it can still be inside. `exact`
// promises that the distance changes no faster than the point moves, which the block test relies
// on.
template <class DistanceAt>
void Canvas::Rasterize(Rect box, float margin, float softness, bool exact, const Paint& paint,
                       DistanceAt&& distanceAt) {
    const Affine toShape = transform_.Inverse();
    const float softPixels = softness * scale_;
    const PixelBox cover = Cover(box, margin * scale_ + softPixels + 2);
    // How far from the edge a pixel's coverage can still be partial.
    const float band = softPixels > 0 ? softPixels / 2 : kEdgeBand;
    auto coverageAt = [&](int x, int y, Vector2 centre) {
        const float d = distanceAt(centre) * scale_;
        if (softPixels > 0) {
            // A soft edge is a smooth ramp centred on the true edge. With softPixels = 8, coverage
            // is 1 at d = -4, 0.5 at 0, about 0.16 at 2 and 0 at 4.
            const float t = std::clamp(0.5f - d / softPixels, 0.0f, 1.0f);
            return t * t * (3 - 2 * t);
        }
        if (d <= -kEdgeBand) return 1.0f;
        if (d >= kEdgeBand) return 0.0f;
        int inside = 0;
        for (int sy = 0; sy < kSamplesPerSide; ++sy)
            for (int sx = 0; sx < kSamplesPerSide; ++sx) {
                const Vector2 sample =
                    toShape.Apply({x + (sx + 0.5f) / kSamplesPerSide, y + (sy + 0.5f) / kSamplesPerSide});
                // Near the edge the sixteen points are tested one by one, so ten inside give a
                // coverage of 0.625.
                if (distanceAt(sample) <= 0) ++inside;
            }
        return inside * kSampleWeight;
    };
    for (int by = cover.y0; by < cover.y1; by += kBlock) {
        for (int bx = cover.x0; bx < cover.x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock, cover.x1), ey = std::min(by + kBlock, cover.y1);
            // An exact distance changes by at most the distance moved, so one look at a block's
            // middle can show that the whole block is outside, or wholly inside.
            bool wholeInside = false;
            if (exact) {
                const float d = distanceAt(toShape.Apply({(bx + ex) / 2.0f, (by + ey) / 2.0f})) * scale_;
                // With a hard edge the reach is about 5.66 + 1 = 6.66 pixels: a middle 7 pixels
                // outside rules out the block, and one 7 pixels inside fills it. Blocks cut short
                // at the cover's end are smaller, so the same reach holds for them.
                const float reach = kBlockHalfDiagonal + band;
                if (d > reach) continue;
                wholeInside = d < -reach;
            }
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    const Vector2 centre = toShape.Apply({x + 0.5f, y + 0.5f});
                    const float coverage = wholeInside ? 1.0f : coverageAt(x, y, centre);
                    // The paint is asked in drawing coordinates, so gradients turn and scale with
                    // the art.
                    if (coverage > 0) Blend(x, y, paint.At(centre), coverage);
                }
        }
    }
    image_.MarkChanged();
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    FillOffset(shape, 0, 0, paint);
}

void Canvas::Stroke(const Shape& shape, float width, const Paint& paint) {
    const float half = width / 2;
    // The absolute value folds the inside over the outside, which leaves a band centred on the
    // edge, half of it on each side. Bounds must therefore grow by that half.
    Rasterize(shape.Bounds(), half, 0, shape.IsExact(), paint,
              [&](Vector2 p) { return std::abs(shape.Distance(p)) - half; });
}

void Canvas::FillOffset(const Shape& shape, float grow, float softness, const Paint& paint) {
    // Subtracting `grow` moves the edge outwards and rounds outer corners; a negative value
    // shrinks the shape, for which its own bounds are already enough.
    Rasterize(shape.Bounds(), std::max(grow, 0.0f), softness, shape.IsExact(), paint,
              [&](Vector2 p) { return shape.Distance(p) - grow; });
}

void Canvas::FillClipped(const Shape& shape, const Shape& clip, const Paint& paint) {
    // The larger of two distances is negative only where both are, which is the intersection. It
    // also changes no faster than they do, so blocks can still be skipped when both are exact.
    Rasterize(shape.Bounds(), 0, 0, shape.IsExact() && clip.IsExact(), paint,
              [&](Vector2 p) { return std::max(shape.Distance(p), clip.Distance(p)); });
}

void Canvas::Draw(const Shape& shape, const Style& style) {
    // Back to front: shadow, outline, fill. The shadow is grown by the outline's width so that it
    // matches the outlined silhouette, and Save and Restore confine its offset.
    if (style.shadow.a > 0) {
        Save();
        Translate(style.shadowOffset);
        FillOffset(shape, style.outlineWidth, style.shadowSoftness, style.shadow);
        Restore();
    }
    // The outline is the whole grown shape, later covered by the fill, so it shows outside the
    // edge, and also through a translucent fill.
    if (style.outlineWidth > 0 && style.outline.a > 0)
        FillOffset(shape, style.outlineWidth, 0, style.outline);
    Fill(shape, style.fill);
}

void Canvas::DrawImage(const platform::Image& source, Rect destination, float opacity) {
    if (destination.width <= 0 || destination.height <= 0 || opacity <= 0) return;
    const Affine toShape = transform_.Inverse();
    const PixelBox cover = Cover(destination, 1);
    const int sw = source.width(), sh = source.height();
    auto texel = [&](int u, int v) {
        // Clamping repeats the border texels, since sampling near an edge asks for neighbours at
        // -1 or one past the end.
        return Premultiplied(UnpackPixel(source.At(std::clamp(u, 0, sw - 1), std::clamp(v, 0, sh - 1))));
    };
    for (int y = cover.y0; y < cover.y1; ++y) {
        for (int x = cover.x0; x < cover.x1; ++x) {
            const Vector2 p = toShape.Apply({x + 0.5f, y + 0.5f});
            const float fu = (p.x - destination.x) / destination.width,
                        fv = (p.y - destination.y) / destination.height;
            // Only pixels whose centres fall inside the destination are drawn. The far sides are
            // excluded, so images laid edge to edge don't both claim a centre on the seam.
            if (fu < 0 || fu >= 1 || fv < 0 || fv >= 1) continue;
            // Texel centres lie at halves, hence the shift: fu = 0.5 in a source 4 wide gives u =
            // 1.5, an even mix of texels 1 and 2.
            const float u = fu * sw - 0.5f, v = fv * sh - 0.5f;
            const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
            const float tu = u - u0, tv = v - v0;
            const Color top = Mix(texel(u0, v0), texel(u0 + 1, v0), tu);
            const Color bottom = Mix(texel(u0, v0 + 1), texel(u0 + 1, v0 + 1), tu);
            const Color c = Mix(top, bottom, tv);
            if (c.a <= 0) continue;
            // Undoes the premultiplication. Halfway between opaque red and transparent black the
            // mix is (0.5, 0, 0, 0.5), which becomes pure red at half coverage; straight colours
            // would have given a dark fringe.
            Blend(x, y, {c.r / c.a, c.g / c.a, c.b / c.a, 1}, c.a * opacity);
        }
    }
    image_.MarkChanged();
}

// ---- Helpers -------------------------------------------------------------------------------

Rect OpaqueBounds(const platform::Image& image) {
    // Starts inside out, so that the first pixel with alpha above zero sets all four sides. If
    // there is none, x1 stays -1 and an empty box is returned.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.At(x, y) >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

std::shared_ptr<platform::Image> Crop(const platform::Image& image, Rect box) {
    // Fractions are cut off and the indices aren't clamped here, so `box` must lie within the
    // image.
    const int x0 = static_cast<int>(box.x), y0 = static_cast<int>(box.y);
    const int w = static_cast<int>(box.width), h = static_cast<int>(box.height);
    auto cropped = std::make_shared<platform::Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) cropped->At(x, y) = image.At(x0 + x, y0 + y);
    return cropped;
}

std::vector<Vector2> ArcPoints(Vector2 centre, float radius, float fromDegrees, float toDegrees, int count) {
    return ArcPoints(centre, Vector2{radius, radius}, fromDegrees, toDegrees, count);
}

std::vector<Vector2> ArcPoints(Vector2 centre, Vector2 radii, float fromDegrees, float toDegrees, int count) {
    std::vector<Vector2> points;
    // Both ends are included, so at least two points are needed to divide by count - 1. From 0 to
    // 90 degrees with three points gives 0, 45 and 90.
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * i / (count - 1)) * kDegreesToRadians;
        points.push_back({centre.x + radii.x * std::cos(a), centre.y - radii.y * std::sin(a)});
    }
    return points;
}

std::vector<Vector2> StarPoints(Vector2 centre, float outerRadius, float innerRadius, int tips) {
    std::vector<Vector2> points;
    for (int i = 0; i < 2 * tips; ++i) {
        // Starts at the top and alternates tips and notches counter-clockwise; five tips make ten
        // points 36 degrees apart.
        const float a = (90 + 180.0f * i / tips) * kDegreesToRadians;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        points.push_back({centre.x + r * std::cos(a), centre.y - r * std::sin(a)});
    }
    return points;
}

std::vector<Vector2> RegularPolygon(Vector2 centre, float radius, int sides, float turnDegrees) {
    std::vector<Vector2> points;
    for (int i = 0; i < sides; ++i) {
        const float a = (90 + turnDegrees + 360.0f * i / sides) * kDegreesToRadians;
        points.push_back({centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)});
    }
    return points;
}

std::vector<Vector2> Turned(std::vector<Vector2> points, Vector2 centre, float degrees, Vector2 offset) {
    const float r = degrees * kDegreesToRadians;
    const float cs = std::cos(r), sn = std::sin(r);
    for (Vector2& p : points) {
        const Vector2 q = p - centre;
        // The same counter-clockwise turn as Canvas::Rotate, about `centre`; the offset is added
        // after the turn, so it isn't rotated.
        p = {centre.x + offset.x + q.x * cs + q.y * sn, centre.y + offset.y - q.x * sn + q.y * cs};
    }
    return points;
}

std::vector<Vector2> Corners(Rect rect) {
    return {{rect.x, rect.y},
            {rect.x + rect.width, rect.y},
            {rect.x + rect.width, rect.y + rect.height},
            {rect.x, rect.y + rect.height}};
}

Color Mix(Color a, Color b, float t) {
    return {platform::Lerp(a.r, b.r, t), platform::Lerp(a.g, b.g, t), platform::Lerp(a.b, b.b, t),
            platform::Lerp(a.a, b.a, t)};
}

Color Lighter(Color c, float amount) {
    // White takes on the colour's own alpha, so lightening never changes opacity; Darker does the
    // same with black.
    return Mix(c, Color::White().WithAlpha(c.a), amount);
}
Color Darker(Color c, float amount) {
    return Mix(c, Color::Black().WithAlpha(c.a), amount);
}

}  // namespace content::art
