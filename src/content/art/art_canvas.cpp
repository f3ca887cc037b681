#include "content/art/art_canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::art {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;
constexpr double kTau = 2 * std::numbers::pi;
// Anti-aliasing reaches this far (pixels) beyond a shape's edge.
constexpr float kEdgePixels = 1.5f;

// The smallest box around the points, widened by `grow` on all four sides. No points give an empty
// box, which also keeps points[0] from being read.
Rect BoxOf(const std::vector<Vector2>& points, float grow) {
    if (points.empty()) return {};
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0 - grow, y0 - grow, x1 - x0 + 2 * grow, y1 - y0 + 2 * grow};
}

// platform::Image keeps 0xAABBGGRR with straight alpha; the drawing library works on 0xAARRGGBB
// with the colour premultiplied by the alpha. Both directions round to the nearest byte.
std::uint32_t SwapRedBlue(std::uint32_t pixel) {
    // Alpha and green stay in place while red and blue trade places, so the same function serves
    // both directions: 0xFF112233 becomes 0xFF332211, and back again.
    return (pixel & 0xFF00FF00u) | (pixel & 0xFFu) << 16 | (pixel >> 16 & 0xFFu);
}

std::uint32_t Premultiply(std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    // A clear pixel loses its hidden colour here. Render compares before writing back, so the
    // image keeps that colour wherever nothing was drawn.
    if (a == 0) return 0;
    if (a == 255) return SwapRedBlue(pixel);
    auto scale = [a](std::uint32_t channel) {
        const std::uint32_t t = channel * a + 128;
        // Adding 128 and folding the high byte back in replaces a division by 255. Channel 200 at
        // alpha 128 gives 25728, then 25828, and finally 100.
        return (t + (t >> 8)) >> 8;  // channel * a / 255, rounded
    };
    // Red sits in the low byte of the image's format and moves to bits 16 to 23 here, so the
    // scaling and the red-blue swap happen together.
    return a << 24 | scale(pixel & 0xFF) << 16 | scale((pixel >> 8) & 0xFF) << 8 |
           scale((pixel >> 16) & 0xFF);
}

std::uint32_t Unpremultiply(std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    if (a == 0) return 0;
    if (a == 255) return SwapRedBlue(pixel);
    auto unscale = [a](std::uint32_t channel) {
        // Adding a / 2 rounds to the nearest byte, yet the trip is not exact: 200 at alpha 128 was
        // stored as 100 and comes back as 199. The cap matters only for a channel larger than its
        // alpha.
        return std::min<std::uint32_t>((channel * 255 + a / 2) / a, 255);
    };
    return a << 24 | unscale(pixel & 0xFF) << 16 | unscale((pixel >> 8) & 0xFF) << 8 |
           unscale((pixel >> 16) & 0xFF);
}

// The fade of a soft edge across a band of `width` pixels: smoothstep from inside to outside.
// Blurring a hard edge with the derivative of that curve gives exactly that fade, so the kernel
// is the curve's rise over each pixel, in 16.16 fixed point, summing to one.
std::vector<std::uint32_t> SoftEdgeKernel(float width) {
    // Climbs from 0 at -width / 2 to 1 at +width / 2. The width must be above zero because it is a
    // divisor; FillOffset asks for a soft mask only in that case.
    auto rise = [width](float x) {
        const float t = std::clamp(x / width + 0.5f, 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    constexpr std::uint32_t kOne = 1u << 16;
    // The extra half pixel makes the outermost taps span the whole band. A width of 4 gives a
    // reach of 3 and seven taps: 0, 2816, 17920, 24064, 17920, 2816, 0, which add up to 65536.
    const int reach = static_cast<int>(std::ceil(width / 2 + 0.5f));
    std::vector<std::uint32_t> taps;
    std::uint32_t sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        taps.push_back(static_cast<std::uint32_t>((rise(i + 0.5f) - rise(i - 0.5f)) * kOne + 0.5f));
        sum += taps.back();
    }
    // The rounding remainder goes to the middle tap, so solid areas stay at full strength. If the
    // sum came out above one, the unsigned difference wraps and the addition wraps it back to the
    // right value.
    taps[static_cast<std::size_t>(reach)] += kOne - sum;
    return taps;
}

// One pass of `kernel` over an alpha mask, along its rows (`along` 1, `across` the row stride) or
// its columns (the other way round); `count` pixels a line, `lines` lines. A window that is all
// clear or all solid gives the same again without the sum, which leaves work only near edges.
void Convolve(const std::uint8_t* from, std::uint8_t* to, int count, int lines, std::ptrdiff_t along,
              std::ptrdiff_t across, const std::vector<std::uint32_t>& kernel) {
    // The kernel has an odd number of taps, 2 * reach + 1, so it has a middle tap and reaches
    // equally far both ways.
    const int reach = static_cast<int>(kernel.size() / 2);
    const std::uint32_t solid = 255 * static_cast<std::uint32_t>(kernel.size());
    for (int line = 0; line < lines; ++line) {
        const std::uint8_t* in = from + line * across;
        std::uint8_t* out = to + line * across;
        // Pixels beyond either end of the line count as clear. The caller's box therefore needs
        // room for the fade around the shape.
        auto at = [&](int i) -> std::uint32_t { return i >= 0 && i < count ? in[i * along] : 0; };
        std::uint32_t window = 0;  // the sum of the pixels under the kernel
        // Loads the window for pixel 0 except for its last pixel. Each step below adds the pixel
        // that enters, uses the sum, and then drops the one that leaves.
        for (int i = -reach; i < reach; ++i) window += at(i);
        for (int i = 0; i < count; ++i) {
            window += at(i + reach);
            std::uint32_t value = window == 0 ? 0 : 255;
            if (window != 0 && window != solid) {
                // Starts at one half in 16.16 fixed point, so the shift below rounds instead of
                // cutting off. The taps sum to one, so the total fits easily in 32 bits.
                std::uint32_t sum = 1u << 15;
                for (int k = -reach; k <= reach; ++k)
                    sum += kernel[static_cast<std::size_t>(k + reach)] * at(i + k);
                value = std::min<std::uint32_t>(sum >> 16, 255);
            }
            out[i * along] = static_cast<std::uint8_t>(value);
            window -= at(i - reach);
        }
    }
}

}  // namespace

// ---- The drawing library's side ------------------------------------------------------------

struct CanvasDrawing {
    // Boxes that don't meet give a right edge at or before the left one, or the same vertically.
    // Nothing is checked here; Render tests for an empty box before it uses the size.
    static ArtCanvas::PixelBox Intersect(ArtCanvas::PixelBox a, ArtCanvas::PixelBox b) {
        return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    }
    static ArtCanvas::PixelBox Union(ArtCanvas::PixelBox a, ArtCanvas::PixelBox b) {
        // An empty box must not take part: its corners, such as the zeros Cover returns at scale
        // 0, would stretch the result towards them.
        if (a.Empty()) return b;
        if (b.Empty()) return a;
        return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    }

    // Shape units to the pixels of a working copy whose top-left is `box`'s.
    static void UseTransform(cairo_t* cr, const ArtCanvas::Affine& t, ArtCanvas::PixelBox box) {
        cairo_matrix_t m;
        // Taking away the box corner makes the image pixel at (x0, y0) the working copy's pixel
        // (0, 0).
        cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx - box.x0, t.ty - box.y0);
        cairo_set_matrix(cr, &m);
    }

    // Call this after UseTransform: cairo ties a pattern to the matrix in force when it becomes
    // the source, and gradient points are given in shape units.
    static void UsePaint(cairo_t* cr, const Paint& paint) {
        cairo_pattern_t* pattern = nullptr;
        switch (paint.kind_) {
            case Paint::Kind::Solid:
                break;
            case Paint::Kind::Linear:
                // Equal end points give the gradient no direction. The pattern then stays null and
                // the first colour is used as a solid one.
                if (paint.p0_.x != paint.p1_.x || paint.p0_.y != paint.p1_.y)
                    pattern = cairo_pattern_create_linear(paint.p0_.x, paint.p0_.y, paint.p1_.x, paint.p1_.y);
                break;
            case Paint::Kind::Radial:
                pattern = cairo_pattern_create_radial(paint.p0_.x, paint.p0_.y, 0, paint.p0_.x, paint.p0_.y,
                                                      paint.radius_);
                break;
        }
        if (!pattern) {
            const Color c = paint.c0_;
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
            return;
        }
        for (auto [offset, c] : {std::pair{0.0, paint.c0_}, std::pair{1.0, paint.c1_}})
            cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
        // Beyond the ends of the gradient, the nearest end colour carries on.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, pattern);
        // The context holds its own reference after cairo_set_source, so this one is released
        // here.
        cairo_pattern_destroy(pattern);
    }

    // Both colours count, so a gradient with a single translucent end is treated as translucent.
    static bool IsOpaque(const Paint& paint) { return paint.c0_.a >= 1 && paint.c1_.a >= 1; }

    static const Shape::PolylineData* AsLine(const Shape& shape) {
        return std::get_if<Shape::PolylineData>(&shape.data_);
    }

    // The shape's edge as the current path (a line's middle for lines), and the fill rule it needs.
    static void AddPath(cairo_t* cr, const Shape& shape) {
        cairo_new_path(cr);
        // Set for each path, because an earlier polygon in the same pass may have left the
        // even-odd rule behind.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        struct Visitor {
            cairo_t* cr;
            void operator()(const Shape::CircleData& s) const {
                if (s.radius <= 0) return;
                // Without a new sub-path, cairo_arc would draw a line from the current point to
                // the start of the arc.
                cairo_new_sub_path(cr);
                cairo_arc(cr, s.centre.x, s.centre.y, s.radius, 0, kTau);
                cairo_close_path(cr);
            }
            void operator()(const Shape::EllipseData& s) const {
                // The unit circle is added under a squashed matrix, and the restore brings the old
                // matrix back while the path stays. A later stroke therefore has an even width all
                // round. Shape::Ellipse keeps both radii above zero, which cairo_scale needs for a
                // usable matrix.
                cairo_save(cr);
                cairo_translate(cr, s.centre.x, s.centre.y);
                cairo_scale(cr, s.radii.x, s.radii.y);
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, 0, 1, 0, kTau);
                cairo_close_path(cr);
                cairo_restore(cr);
            }
            void operator()(const Shape::RoundedRectData& s) const {
                const double x0 = s.centre.x - s.halfSize.x, x1 = s.centre.x + s.halfSize.x;
                const double y0 = s.centre.y - s.halfSize.y, y1 = s.centre.y + s.halfSize.y;
                const double r = s.radius, quarter = kTau / 4;
                cairo_new_sub_path(cr);
                // The corners run clockwise on screen from the top right. Cairo joins each arc to
                // the next with a line, and those lines are the straight sides.
                cairo_arc(cr, x1 - r, y0 + r, r, -quarter, 0);
                cairo_arc(cr, x1 - r, y1 - r, r, 0, quarter);
                cairo_arc(cr, x0 + r, y1 - r, r, quarter, 2 * quarter);
                cairo_arc(cr, x0 + r, y0 + r, r, 2 * quarter, 3 * quarter);
                cairo_close_path(cr);
            }
            void operator()(const Shape::PolygonData& s) const {
                if (s.points.size() < 3) return;
                // Under this rule, a region that the outline of a self-crossing polygon encloses
                // twice stays empty.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_move_to(cr, s.points[0].x, s.points[0].y);
                for (std::size_t i = 1; i < s.points.size(); ++i)
                    cairo_line_to(cr, s.points[i].x, s.points[i].y);
                cairo_close_path(cr);
            }
            void operator()(const Shape::PolylineData& s) const {
                if (s.points.empty()) return;
                cairo_move_to(cr, s.points[0].x, s.points[0].y);
                // A lone point still draws as a dot.
                if (s.points.size() == 1) cairo_line_to(cr, s.points[0].x, s.points[0].y);
                for (std::size_t i = 1; i < s.points.size(); ++i)
                    cairo_line_to(cr, s.points[i].x, s.points[i].y);
            }
            void operator()(const Shape::OutlineData& s) const {
                bool open = false;
                for (const OutlineStep& step : s.steps) {
                    const Vector2* p = step.points;
                    switch (step.kind) {
                        case OutlineStep::Kind::Move:
                            // A new contour closes the one before it, and the last is closed after
                            // the loop. A contour counts as open only once a Move has started it.
                            if (open) cairo_close_path(cr);
                            cairo_move_to(cr, p[0].x, p[0].y);
                            open = true;
                            break;
                        case OutlineStep::Kind::Line:
                            cairo_line_to(cr, p[0].x, p[0].y);
                            break;
                        case OutlineStep::Kind::Curve:
                            // The first two points steer the curve and the third is its end.
                            cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                            break;
                    }
                }
                if (open) cairo_close_path(cr);
            }
        };
        std::visit(Visitor{cr}, shape.data_);
    }

    static void StrokePath(cairo_t* cr, float width) {
        // The width is in shape units and scales with the current matrix. Stroking also consumes
        // the path, so callers that fill as well must fill first and preserve the path.
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }

    // Paints the shape's area grown by `grow` (shrunk when negative) with the current source.
    // `opaqueSource` allows painting the area and the band along its edge one after the other;
    // otherwise they are merged in a mask first, so that each pixel is covered once.
    static void Cover(cairo_t* cr, const Shape& shape, float grow, bool opaqueSource) {
        if (const auto* line = AsLine(shape)) {
            // A line's area is itself a stroke, so growing it just widens that stroke. A half
            // width of 5 grown by 2 is drawn 14 wide; shrunk by 5 or more, nothing is left.
            const float width = 2 * (line->halfWidth + grow);
            if (width <= 0) return;
            AddPath(cr, shape);
            StrokePath(cr, width);
            return;
        }
        if (grow == 0 || (grow > 0 && opaqueSource)) {
            AddPath(cr, shape);
            if (grow == 0) return cairo_fill(cr);
            cairo_fill_preserve(cr);
            // The stroke is centred on the edge, so only half of it lies outside: a growth of 3
            // needs a width of 6. The inner half covers the fill again, which is invisible only
            // with an opaque source.
            StrokePath(cr, 2 * grow);
            return;
        }
        // The area is built as an alpha mask and the paint goes through it once, so a translucent
        // colour gets no darker band where fill and stroke overlap.
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        AddPath(cr, shape);
        cairo_fill_preserve(cr);
        // For shrinking, the stroke erases the band along the edge instead of adding to it. The
        // operator and the black source last only until the group is popped, so the mask below
        // uses the caller's paint.
        if (grow < 0) cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        StrokePath(cr, 2 * std::abs(grow));
        cairo_pattern_t* area = cairo_pop_group(cr);
        cairo_mask(cr, area);
        cairo_pattern_destroy(area);
    }

    // The shape's coverage, as a mask pattern.
    static cairo_pattern_t* CoverageOf(cairo_t* cr, const Shape& shape) {
        // The caller owns the returned pattern and must destroy it. Popping the group also brings
        // back the source that was set before.
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        Cover(cr, shape, 0, true);
        return cairo_pop_group(cr);
    }

    // A band of `width` centred on the edge.
    static void StrokeEdge(cairo_t* cr, const Shape& shape, float width) {
        const auto* line = AsLine(shape);
        if (!line) {
            AddPath(cr, shape);
            return StrokePath(cr, width);
        }
        // A line's edge runs around it: its area grown by half the width, less the area shrunk
        // by as much.
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        Cover(cr, shape, width / 2, true);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        Cover(cr, shape, -width / 2, true);
        cairo_pattern_t* band = cairo_pop_group(cr);
        cairo_mask(cr, band);
        cairo_pattern_destroy(band);
    }

    static void FillClipped(cairo_t* cr, const Shape& shape, const Shape& clip, bool opaqueSource) {
        if (!AsLine(clip)) {
            AddPath(cr, clip);
            // The clip is never lifted here; it ends with the cairo context, which Render creates
            // anew for every call.
            cairo_clip(cr);
            return Cover(cr, shape, 0, opaqueSource);
        }
        // A line cannot be a clip path: the shape is drawn aside and kept by the line's coverage.
        cairo_pattern_t* keep = CoverageOf(cr, clip);
        // The shape is painted into a group with its colours, and the finished group then becomes
        // the source that passes through the line's coverage.
        cairo_push_group(cr);
        Cover(cr, shape, 0, opaqueSource);
        cairo_pop_group_to_source(cr);
        cairo_mask(cr, keep);
        cairo_pattern_destroy(keep);
    }

    // The grown shape blurred so that its edge fades across `softPixels`, as an alpha surface of
    // `box`'s size.
    static cairo_surface_t* SoftCoverage(const Shape& shape, float grow, float softPixels,
                                         const ArtCanvas::Affine& transform, ArtCanvas::PixelBox box) {
        const int w = box.x1 - box.x0, h = box.y1 - box.y0;
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_t* cr = cairo_create(mask);
        // The same transform and box as the working copy, so the mask lines up with it pixel for
        // pixel.
        UseTransform(cr, transform, box);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        Cover(cr, shape, grow, true);
        cairo_destroy(cr);
        // Cairo must finish its pending drawing before the bytes are read directly; the mark_dirty
        // call further down tells it that they were changed from outside.
        cairo_surface_flush(mask);

        // Blurred across, then down: one pass of the kernel each way.
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        std::uint8_t* pixels = cairo_image_surface_get_data(mask);
        std::uint8_t* across = cairo_image_surface_get_data(scratch);
        // Both surfaces have the same format and width, so one stride serves for both.
        const std::ptrdiff_t stride = cairo_image_surface_get_stride(mask);
        const std::vector<std::uint32_t> kernel = SoftEdgeKernel(softPixels);
        Convolve(pixels, across, w, h, 1, stride, kernel);
        // Swapping the size and step arguments makes the same code run down the columns. The
        // result lands back in `mask`, which the caller must destroy.
        Convolve(across, pixels, h, w, stride, 1, kernel);
        cairo_surface_destroy(scratch);
        cairo_surface_mark_dirty(mask);
        return mask;
    }

    // The shape grown by `grow` and softened over `softPixels`, drawn at `transform`, which stays
    // set only when nothing is softened.
    static void FillOffset(cairo_t* cr, const Shape& shape, float grow, float softPixels, const Paint& paint,
                           const ArtCanvas::Affine& transform, ArtCanvas::PixelBox box) {
        UseTransform(cr, transform, box);
        UsePaint(cr, paint);
        if (softPixels <= 0) return Cover(cr, shape, grow, IsOpaque(paint));
        cairo_surface_t* coverage = SoftCoverage(shape, grow, softPixels, transform, box);
        // The mask is already in pixels, so it is laid down without any transform. The paint was
        // set under the shape's transform and keeps it, so gradients stay in place.
        cairo_identity_matrix(cr);
        cairo_mask_surface(cr, coverage, 0, 0);
        cairo_surface_destroy(coverage);
    }
};

// ---- Paint and Shape -----------------------------------------------------------------------

Paint Paint::Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor) {
    return Paint(Kind::Linear, from, to, 0, fromColor, toColor);
}

Paint Paint::Radial(Vector2 centre, float radius, Color inner, Color outer) {
    // The tiny minimum keeps the outer circle larger than the inner one of radius 0, even when the
    // given radius is zero or negative.
    return Paint(Kind::Radial, centre, {}, std::max(radius, 1e-6f), inner, outer);
}

Shape Shape::Circle(Vector2 centre, float radius) {
    // A negative radius becomes 0, for which AddPath adds no path at all.
    return Shape(CircleData{centre, std::max(radius, 0.0f)});
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    return Shape(EllipseData{centre, {std::max(radii.x, 1e-4f), std::max(radii.y, 1e-4f)}});
}

Shape Shape::RoundedRect(Rect rect, float cornerRadius) {
    // A rectangle with a negative size covers the same area as its mirrored twin: x 10 with width
    // -4 gives centre 8 and half width 2, so it spans 6 to 10.
    const Vector2 half{std::abs(rect.width) / 2, std::abs(rect.height) / 2};
    // The corners can't be rounder than half the shorter side: a 100 by 40 rectangle with radius
    // 30 gets 20.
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
    // Half the width is stored, since Bounds and the growing of lines both measure from the middle
    // of the line.
    return Shape(PolylineData{std::move(points), std::max(width, 0.0f) / 2});
}

Shape Shape::Outline(std::vector<OutlineStep> steps) {
    return Shape(OutlineData{std::move(steps)});
}

// Bounds in shape units, before any transform. They hold the shape alone; outline, softness and
// shadow are added by the callers as margins or extra boxes.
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
        Rect operator()(const PolylineData& s) const { return BoxOf(s.points, s.halfWidth); }
        Rect operator()(const OutlineData& s) const {
            // A curve stays inside the hull of its controls.
            std::vector<Vector2> points;
            for (const OutlineStep& step : s.steps)
                points.insert(points.end(), step.points,
                              step.points + (step.kind == OutlineStep::Kind::Curve ? 3 : 1));
            return BoxOf(points, 0);
        }
    };
    return std::visit(Visitor{}, data_);
}

// ---- ArtCanvas -----------------------------------------------------------------------------

ArtCanvas::Affine ArtCanvas::Affine::Then(const Affine& in) const {
    // The result applies `in` first and this transform second, so each new canvas transform acts
    // in the current local units. After a move by 10 and a scale by 2, a point at x 3 lands at 16.
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

ArtCanvas::ArtCanvas(platform::Image& image) : image_(image) {}

int ArtCanvas::width() const {
    return image_.width();
}
int ArtCanvas::height() const {
    return image_.height();
}

void ArtCanvas::Clear(Color color) {
    // Fills the whole image, whatever the current transform.
    const std::uint32_t packed = platform::Image::Pack(color);
    std::fill(image_.data(), image_.data() + static_cast<std::size_t>(width()) * height(), packed);
    image_.MarkChanged();
}

void ArtCanvas::Save() {
    stack_.push_back({transform_, scale_});
}

void ArtCanvas::Restore() {
    // A Restore without a matching Save changes nothing.
    if (stack_.empty()) return;
    transform_ = stack_.back().transform;
    scale_ = stack_.back().scale;
    stack_.pop_back();
}

void ArtCanvas::Translate(Vector2 offset) {
    transform_ = transform_.Then({1, 0, 0, 1, offset.x, offset.y});
}

void ArtCanvas::Rotate(float degrees) {
    // Counter-clockwise as seen, with y pointing down.
    const float r = degrees * kDegreesToRadians;
    const float cs = std::cos(r), sn = std::sin(r);
    // With y pointing down, a turn of 90 degrees takes (1, 0) to (0, -1), which is upwards on
    // screen.
    transform_ = transform_.Then({cs, -sn, sn, cs, 0, 0});
}

void ArtCanvas::Scale(float factor) {
    transform_ = transform_.Then({factor, 0, 0, factor, 0, 0});
    // Kept beside the matrix because it turns widths and softness into pixels. The sign is
    // dropped: a mirrored shape has the same size, and that is why MirrorX leaves it alone.
    scale_ *= std::abs(factor);
}

void ArtCanvas::MirrorX() {
    transform_ = transform_.Then({-1, 0, 0, 1, 0, 0});
}

Vector2 ArtCanvas::ToPixels(Vector2 p) const {
    return transform_.Apply(p);
}

// `margin` is in pixels, while `box` is in shape units.
ArtCanvas::PixelBox ArtCanvas::Cover(Rect box, float margin) const {
    if (scale_ <= 0) return {0, 0, 0, 0};  // everything collapses to a point: nothing to draw
    // All four corners are needed, because under a rotation any of them can be the outermost.
    const Vector2 corners[] = {transform_.Apply({box.x, box.y}), transform_.Apply({box.x + box.width, box.y}),
                               transform_.Apply({box.x, box.y + box.height}),
                               transform_.Apply({box.x + box.width, box.y + box.height})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (Vector2 p : corners) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    margin += kEdgePixels;
    // Rounded outwards to whole pixels and cut to the image. A span from 10.2 to 19.8 without
    // extra margin becomes 8 to 22. A shape wholly outside the image gives an empty box.
    return {std::max(0, static_cast<int>(std::floor(x0 - margin))),
            std::max(0, static_cast<int>(std::floor(y0 - margin))),
            std::min(width(), static_cast<int>(std::ceil(x1 + margin))),
            std::min(height(), static_cast<int>(std::ceil(y1 + margin)))};
}

template <class Drawing>
void ArtCanvas::Render(PixelBox box, Drawing&& draw) {
    // Needed before the size is worked out, since a box off the image can have a negative width or
    // height.
    if (box.Empty()) return;
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    loaded_.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = &image_.At(box.x0, box.y0 + y);
        std::transform(row, row + w, loaded_.begin() + static_cast<std::ptrdiff_t>(y) * w, Premultiply);
    }
    // `loaded_` keeps the state before drawing for the comparison below. Both buffers are shared
    // by all calls, so `draw` must not start another Render.
    working_ = loaded_;

    // Cairo draws straight into the memory of `working_`, which must not be resized until the
    // surface is finished.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(working_.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(surface);
    CanvasDrawing::UseTransform(cr, transform_, box);
    draw(cr);
    cairo_destroy(cr);
    // Finishing completes the drawing and ends cairo's use of the buffer, so the loop below can
    // read it.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);

    bool changed = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            // Untouched pixels are skipped because converting them back could shift their colours
            // by rounding, or wipe the colour stored under a clear pixel.
            if (working_[i] == loaded_[i]) continue;
            image_.At(box.x0 + x, box.y0 + y) = Unpremultiply(working_[i]);
            changed = true;
        }
    if (changed) image_.MarkChanged();
}

void ArtCanvas::Fill(const Shape& shape, const Paint& paint) {
    FillOffset(shape, 0, 0, paint);
}

void ArtCanvas::Stroke(const Shape& shape, float width, const Paint& paint) {
    if (width <= 0) return;
    // Half the width is margin enough: the round joins and caps never reach further from the edge,
    // as pointed joins would.
    Render(Cover(shape.Bounds(), width / 2 * scale_), [&](cairo_t* cr) {
        CanvasDrawing::UsePaint(cr, paint);
        CanvasDrawing::StrokeEdge(cr, shape, width);
    });
}

void ArtCanvas::FillOffset(const Shape& shape, float grow, float softness, const Paint& paint) {
    const float softPixels = std::max(softness, 0.0f) * scale_;
    // The fade is centred on the edge, so half of it lies outside: a softness of 8 at scale 2 is
    // 16 pixels, of which 8 need margin. A negative growth doesn't shrink the box.
    const PixelBox box = Cover(shape.Bounds(), std::max(grow, 0.0f) * scale_ + softPixels / 2);
    Render(box, [&](cairo_t* cr) {
        CanvasDrawing::FillOffset(cr, shape, grow, softPixels, paint, transform_, box);
    });
}

void ArtCanvas::FillClipped(const Shape& shape, const Shape& clip, const Paint& paint) {
    // Only pixels inside both boxes can change, so shapes that lie apart cost no drawing at all.
    Render(CanvasDrawing::Intersect(Cover(shape.Bounds(), 0), Cover(clip.Bounds(), 0)), [&](cairo_t* cr) {
        CanvasDrawing::UsePaint(cr, paint);
        CanvasDrawing::FillClipped(cr, shape, clip, CanvasDrawing::IsOpaque(paint));
    });
}

void ArtCanvas::Draw(const Shape& shape, const Style& style) {
    // The three layers in one pass over the pixels they share.
    const Rect bounds = shape.Bounds();
    const bool outlined = style.outlineWidth > 0 && style.outline.a > 0;
    const float grow = std::max(style.outlineWidth, 0.0f);
    PixelBox box = Cover(bounds, outlined ? grow * scale_ : 0);
    // The offset goes through the current transform, so the shadow turns and scales along with the
    // shape.
    const Affine shadowAt = transform_.Then({1, 0, 0, 1, style.shadowOffset.x, style.shadowOffset.y});
    const float shadowSoftPixels = std::max(style.shadowSoftness, 0.0f) * scale_;
    if (style.shadow.a > 0) {
        Save();
        // Cover measures with the canvas transform, so the shadow's is put in place just for this
        // call. It has the same scale, as a move doesn't change it.
        transform_ = shadowAt;
        box = CanvasDrawing::Union(box, Cover(bounds, grow * scale_ + shadowSoftPixels / 2));
        Restore();
    }
    Render(box, [&](cairo_t* cr) {
        if (style.shadow.a > 0) {
            // The shadow takes the outline's width even when the outline itself is invisible.
            CanvasDrawing::FillOffset(cr, shape, style.outlineWidth, shadowSoftPixels, style.shadow, shadowAt,
                                      box);
            // The shadow step leaves its own transform set, or none after softening, so the
            // shape's must return before the next paint is chosen.
            CanvasDrawing::UseTransform(cr, transform_, box);
        }
        if (outlined) {
            CanvasDrawing::UsePaint(cr, style.outline);
            // The outline is the whole grown shape rather than a ring, and the fill then covers
            // its middle. A translucent fill therefore shows the outline colour through it.
            CanvasDrawing::Cover(cr, shape, style.outlineWidth, CanvasDrawing::IsOpaque(style.outline));
        }
        CanvasDrawing::UsePaint(cr, style.fill);
        CanvasDrawing::Cover(cr, shape, 0, CanvasDrawing::IsOpaque(style.fill));
    });
}

void ArtCanvas::DrawImage(const platform::Image& source, Rect destination, float opacity) {
    if (destination.width <= 0 || destination.height <= 0 || opacity <= 0) return;
    const int sw = source.width(), sh = source.height();
    // The pixels are copied because cairo needs them premultiplied and `source` must stay as it
    // is.
    std::vector<std::uint32_t> premultiplied(source.data(),
                                             source.data() + static_cast<std::size_t>(sw) * sh);
    std::transform(premultiplied.begin(), premultiplied.end(), premultiplied.begin(), Premultiply);
    cairo_surface_t* texture = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(premultiplied.data()), CAIRO_FORMAT_ARGB32, sw, sh, sw * 4);
    Render(Cover(destination, 0), [&](cairo_t* cr) {
        cairo_rectangle(cr, destination.x, destination.y, destination.width, destination.height);
        cairo_clip(cr);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(texture);
        cairo_matrix_t toTexels;
        // A pattern matrix leads from the destination back to the source. For 64 texels drawn 32
        // wide from x 100, the point x 116 is moved to 16 and scaled to texel 32.
        cairo_matrix_init_scale(&toTexels, sw / destination.width, sh / destination.height);
        cairo_matrix_translate(&toTexels, -destination.x, -destination.y);
        cairo_pattern_set_matrix(pattern, &toTexels);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        // At the border the filter repeats the edge pixels instead of blending with clear ones.
        // The pattern then has no end of its own, so the clip above holds it to the destination.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
        cairo_paint_with_alpha(cr, std::min(opacity, 1.0f));
    });
    // Released before `premultiplied`, whose memory it uses, goes out of scope.
    cairo_surface_destroy(texture);
}

// ---- Helpers -------------------------------------------------------------------------------

std::shared_ptr<platform::Image> DrawnWhenRead(int width, int height, std::function<void(ArtCanvas&)> draw) {
    return std::make_shared<platform::Image>(width, height, [draw = std::move(draw)](platform::Image& image) {
        ArtCanvas canvas(image);
        draw(canvas);
    });
}

Rect OpaqueBounds(const platform::Image& image) {
    // Parts are drawn on canvases much larger than themselves: whole clear rows are skipped with
    // one look each, and rows with ink are searched only beyond the columns already known.
    const int w = image.width(), h = image.height();
    // Any alpha above zero counts, so faint anti-aliased edges lie within the bounds.
    auto inked = [](std::uint32_t pixel) { return (pixel >> 24) != 0; };
    auto row = [&](int y) { return image.data() + static_cast<std::size_t>(y) * w; };
    auto rowHasInk = [&](int y) { return std::any_of(row(y), row(y) + w, inked); };
    int y0 = 0, y1 = h - 1;
    while (y0 < h && !rowHasInk(y0)) ++y0;
    // A wholly clear image gives an empty rectangle. Past this point at least one row has ink,
    // which is what ends the upward search for the last one.
    if (y0 == h) return {};
    while (!rowHasInk(y1)) --y1;
    // Both limits start at the opposite side and move outwards as rows are read. Ink only in the
    // last column leaves x0 at w - 1, which is already right.
    int x0 = w - 1, x1 = 0;
    for (int y = y0; y <= y1; ++y) {
        const std::uint32_t* pixels = row(y);
        // The search stops short of x0 and returns x0 itself when it finds nothing, so a row can
        // only move the limit left.
        x0 = static_cast<int>(std::find_if(pixels, pixels + x0, inked) - pixels);
        for (int x = w - 1; x > x1; --x)
            if (inked(pixels[x])) {
                x1 = x;
                break;
            }
    }
    // Both limits are inclusive, hence the added one: columns 3 to 7 make a width of 5.
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

std::shared_ptr<platform::Image> Crop(const platform::Image& image, Rect box) {
    // Fractions are cut off, which loses nothing for the whole numbers OpaqueBounds returns. The
    // box must lie inside the image, because it isn't cut to fit here.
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
    // Both ends are included, so the steps divide by count - 1 and fewer than two points would
    // divide by zero. Four points from 0 to 90 degrees fall at 0, 30, 60 and 90.
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * i / (count - 1)) * kDegreesToRadians;
        // Subtracting the sine makes angles run counter-clockwise on screen, where y points down.
        points.push_back({centre.x + radii.x * std::cos(a), centre.y - radii.y * std::sin(a)});
    }
    return points;
}

std::vector<Vector2> StarPoints(Vector2 centre, float outerRadius, float innerRadius, int tips) {
    std::vector<Vector2> points;
    for (int i = 0; i < 2 * tips; ++i) {
        // Starts straight up and alternates tips and notches. Five tips give ten points, 36
        // degrees apart; zero tips give an empty list.
        const float a = (90 + 180.0f * i / tips) * kDegreesToRadians;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        points.push_back({centre.x + r * std::cos(a), centre.y - r * std::sin(a)});
    }
    return points;
}

std::vector<Vector2> RegularPolygon(Vector2 centre, float radius, int sides, float turnDegrees) {
    std::vector<Vector2> points;
    for (int i = 0; i < sides; ++i) {
        // Without a turn, the first corner points straight up, so four sides make a diamond; a
        // turn of 45 degrees makes a square with level sides.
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
        // Turns counter-clockwise as seen, the same way as ArtCanvas::Rotate. The offset is added
        // afterwards and isn't turned itself.
        p = {centre.x + offset.x + q.x * cs + q.y * sn, centre.y + offset.y - q.x * sn + q.y * cs};
    }
    return points;
}

std::vector<Vector2> Corners(Rect rect) {
    // Clockwise on screen, starting at the top left when the size is positive.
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
    // White takes the alpha of `c`, so the mix changes the colour and leaves the transparency
    // alone; Darker does the same with black.
    return Mix(c, Color::White().WithAlpha(c.a), amount);
}
Color Darker(Color c, float amount) {
    return Mix(c, Color::Black().WithAlpha(c.a), amount);
}

}  // namespace content::art
