#pragma once
// The canvas the art made by code draws on. An ArtCanvas draws shapes (circles, ellipses, rounded
// rectangles, polygons, lines with a width, letter outlines) filled with a solid colour or a linear
// or radial gradient into a platform::Image, anti-aliased, with bold outlines and soft drop
// shadows. Drawing goes through a current transform (translation, rotation, uniform scale,
// mirroring) so that a part can be drawn once in its own coordinates and placed anywhere.
//
// Coordinates are the image's pixels: the origin at the top left, x to the right, y downwards; a
// pixel (x, y) covers [x, x + 1) x [y, y + 1), and a Rect names its top-left corner and size.
// Rotations are degrees counter-clockwise as seen on the picture. Blending is source-over; the
// image keeps straight (not premultiplied) alpha. Every operation leaves its result in the image
// at once, so the image may be read or changed between operations, and pixels an operation does
// not cover stay exactly as they were. Deterministic: the same calls give the same pixels. Not
// thread-safe; one canvas per image at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace content::art {

using platform::Color;
using platform::Rect;
using platform::Vector2;

// The drawing library's side of the canvas, in art_canvas.cpp only.
struct CanvasDrawing;

// What colour a covered point takes, by its position in the shape's own coordinates. Gradients
// run between two colours and stay constant beyond their ends; they blend the colours weighted by
// their opacities, so that a fade to clear keeps its colour to the end.
class Paint {
public:
    Paint(Color color) : kind_(Kind::Solid), c0_(color), c1_(color) {}  // NOLINT: a colour is a paint
    // From `fromColor` at `from` to `toColor` at `to`.
    static Paint Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor);
    // From `inner` at `centre` to `outer` at `radius` and beyond.
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer);

private:
    friend struct CanvasDrawing;
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, Vector2 p0, Vector2 p1, float radius, Color c0, Color c1)
        : kind_(kind), p0_(p0), p1_(p1), radius_(radius), c0_(c0), c1_(c1) {}

    Kind kind_;
    Vector2 p0_, p1_;
    float radius_ = 0;
    Color c0_, c1_;
};

// One step of a letter outline: start a contour at `points[0]`, draw a line to `points[0]`, or a
// cubic curve through the controls `points[0]`, `points[1]` to `points[2]`.
struct OutlineStep {
    enum class Kind { Move, Line, Curve } kind;
    Vector2 points[3];
};

// An area to fill, in the shape's own units.
class Shape {
public:
    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    // `cornerRadius` is clamped to half the shorter side.
    static Shape RoundedRect(Rect rect, float cornerRadius);
    // A closed polygon (either winding; self-crossings fill by even-odd).
    static Shape Polygon(std::vector<Vector2> points);
    // A line of `width` with round ends.
    static Shape Line(Vector2 from, Vector2 to, float width);
    // Connected lines of `width` with round ends and joints.
    static Shape Polyline(std::vector<Vector2> points, float width);
    // Closed contours of lines and curves (a word's letters); every contour is closed, and they
    // fill by the non-zero winding rule as type does.
    static Shape Outline(std::vector<OutlineStep> steps);

    // A box that holds the whole shape (left, top, width, height).
    Rect Bounds() const;

private:
    friend struct CanvasDrawing;
    struct CircleData {
        Vector2 centre;
        float radius;
    };
    struct EllipseData {
        Vector2 centre, radii;
    };
    struct RoundedRectData {
        Vector2 centre, halfSize;
        float radius;
    };
    struct PolygonData {
        std::vector<Vector2> points;
    };
    struct PolylineData {
        std::vector<Vector2> points;
        float halfWidth;
    };
    struct OutlineData {
        std::vector<OutlineStep> steps;
    };
    using Data =
        std::variant<CircleData, EllipseData, RoundedRectData, PolygonData, PolylineData, OutlineData>;

    explicit Shape(Data data) : data_(std::move(data)) {}
    Data data_;
};

// The game's cartoon look in one call: a soft shadow below, a bold outline around, the fill.
struct Style {
    Paint fill = Color::White();
    Color outline = Color::Clear();
    float outlineWidth = 0;    // outside the shape's edge, in shape units; 0 draws none
    Vector2 shadowOffset{};    // in shape units
    float shadowSoftness = 0;  // blur width in shape units
    Color shadow = Color::Clear();
};

class ArtCanvas {
public:
    explicit ArtCanvas(platform::Image& image);

    int width() const;
    int height() const;
    platform::Image& image() { return image_; }

    void Clear(Color color);

    // The current transform maps shape coordinates to pixels; the operations compose on the
    // right, so the last one applies first to the shape (as in most 2D drawing interfaces).
    void Save();
    void Restore();  // back to the last Save; ignored with none left
    void Translate(Vector2 offset);
    void Rotate(float degrees);
    void Scale(float factor);  // uniform, so distances stay distances
    void MirrorX();            // x -> -x in shape coordinates
    // A shape-space point in pixels, and the scale of shape units in pixels.
    Vector2 ToPixels(Vector2 p) const;
    float pixelScale() const { return scale_; }

    void Fill(const Shape& shape, const Paint& paint);
    // A band of `width` centred on the shape's edge.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    // Everything within `grow` outside the edge (negative shrinks), blurred over `softness`: the
    // fade runs across a band that wide, centred on the grown edge.
    void FillOffset(const Shape& shape, float grow, float softness, const Paint& paint);
    // Only where the shape and `clip` overlap (a highlight kept inside a body, a flag's stripes).
    void FillClipped(const Shape& shape, const Shape& clip, const Paint& paint);
    void Draw(const Shape& shape, const Style& style);

    // `source` stretched over `destination` (shape coordinates), sampled bilinearly, at `opacity`.
    void DrawImage(const platform::Image& source, Rect destination, float opacity = 1);

private:
    friend struct CanvasDrawing;
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty
        Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Affine Then(const Affine& inner) const;  // this ∘ inner
    };
    // Pixels of the image: x0, y0 inclusive, x1, y1 exclusive.
    struct PixelBox {
        int x0, y0, x1, y1;
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
    };
    // The pixels `shapeBox` covers under the current transform, widened by `marginPixels`, and
    // clipped to the image.
    PixelBox Cover(Rect shapeBox, float marginPixels) const;
    // Runs `draw` on the pixels of `box`, premultiplied for the drawing library, and writes the
    // pixels it changed back to the image.
    template <class Drawing>
    void Render(PixelBox box, Drawing&& draw);

    platform::Image& image_;
    Affine transform_;
    float scale_ = 1;
    struct Saved {
        Affine transform;
        float scale;
    };
    std::vector<Saved> stack_;
    // The working copy of the pixels being drawn on, and the same as loaded, kept between
    // operations so that drawing does not allocate.
    std::vector<std::uint32_t> working_, loaded_;
};

// An image of width × height whose pixels `draw` paints on a canvas the first time they are read
// (platform::Image's drawing on first read), on whichever thread reads them first. The drawing may
// depend only on what it holds.
std::shared_ptr<platform::Image> DrawnWhenRead(int width, int height, std::function<void(ArtCanvas&)> draw);

// The smallest box (whole pixels) that holds every pixel of `image` that is not fully transparent;
// an empty rect when there is none.
Rect OpaqueBounds(const platform::Image& image);
// A copy of the pixels of `image` inside `box` (whole pixels, inside the image).
std::shared_ptr<platform::Image> Crop(const platform::Image& image, Rect box);

// Points on a circular arc (degrees counter-clockwise as seen, from the +x axis), both ends included.
std::vector<Vector2> ArcPoints(Vector2 centre, float radius, float fromDegrees, float toDegrees, int count);
// The same on an ellipse.
std::vector<Vector2> ArcPoints(Vector2 centre, Vector2 radii, float fromDegrees, float toDegrees, int count);
// A star with `tips` points, the first pointing up.
std::vector<Vector2> StarPoints(Vector2 centre, float outerRadius, float innerRadius, int tips);
// A regular polygon with `sides` corners, the first pointing up.
std::vector<Vector2> RegularPolygon(Vector2 centre, float radius, int sides, float turnDegrees = 0);

// `points` turned about `centre` by `degrees` (counter-clockwise as seen) and moved by `offset`.
std::vector<Vector2> Turned(std::vector<Vector2> points, Vector2 centre, float degrees, Vector2 offset = {});
// The corners of a rectangle (top-left corner and size), for turning it.
std::vector<Vector2> Corners(Rect rect);

// Colour helpers for shading.
Color Mix(Color a, Color b, float t);
Color Lighter(Color c, float amount);  // towards white
Color Darker(Color c, float amount);   // towards black

}  // namespace content::art
