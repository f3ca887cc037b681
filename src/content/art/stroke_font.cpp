/*
 * Turns a short text into letter strokes and paints them on a canvas as thick lines. GlyphOf gives
 * a letter's strokes in units of the letter height, Layout places them in canvas units, and Draw
 * sends the placed strokes to the canvas twice, for the outline and then for the fill. Width sums
 * the same advances that Layout steps by, which keeps a text centred. Nothing is stored between
 * calls: glyphs are built again whenever they are asked for.
 */
#include "content/art/stroke_font.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace content::art {
namespace {

using Stroke = std::vector<Vector2>;

// Points are stroke centres: x from 0 at the left, y from 0 at a capital's top down to 1 at its
// foot. The stroke's thickness is not part of the width, so it is added wherever letters are
// measured or advanced.
struct Glyph {
    float width = 0;  // in letter heights, from the first stroke's centre to the last one's
    std::vector<Stroke> strokes;
};

constexpr float kSpaceWidth = 0.4f;
constexpr int kArcPoints = 14;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Points on an elliptical arc, degrees counter-clockwise as seen (y points down).
Stroke Arc(Vector2 c, Vector2 r, float fromDegrees, float toDegrees) {
    Stroke points;
    for (int i = 0; i < kArcPoints; ++i) {
        // Dividing by kArcPoints - 1 puts a point on both ends, so joined parts meet the arc
        // exactly. From 90 to -90 it runs clockwise from the top through the right side to the
        // bottom, as in the bowl of a D.
        const float a = (fromDegrees + (toDegrees - fromDegrees) * i / (kArcPoints - 1)) * kRadiansPerDegree;
        points.push_back({c.x + r.x * std::cos(a), c.y - r.y * std::sin(a)});
    }
    return points;
}

// Chains the parts into one polyline, a straight line leading from the last point of one to the
// first of the next, so that corners are joints within a single stroke.
Stroke Join(std::initializer_list<Stroke> parts) {
    Stroke joined;
    for (const Stroke& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// A bowl closes by returning to its first point: both loops of B start and end at (0, 0.5). When
// points change, the width has to follow, since the next letter is placed by it.
Glyph GlyphOf(char c) {
    switch (c) {
        case 'A':
            return {0.78f, {{{0, 1}, {0.39f, 0}, {0.78f, 1}}, {{0.16f, 0.64f}, {0.62f, 0.64f}}}};
        case 'B':
            return {0.64f,
                    {Join({{{0, 0.5f}, {0, 0}, {0.34f, 0}},
                           Arc({0.34f, 0.25f}, {0.25f, 0.25f}, 90, -90),
                           {{0, 0.5f}}}),
                     Join({{{0, 0.5f}, {0, 1}, {0.36f, 1}},
                           Arc({0.36f, 0.75f}, {0.26f, 0.25f}, -90, 90),
                           {{0, 0.5f}}})}};
        case 'C':
            return {0.72f, {Arc({0.42f, 0.5f}, {0.42f, 0.5f}, 50, 310)}};
        case 'D':
            return {
                0.7f,
                {Join({{{0.2f, 1}, {0, 1}, {0, 0}, {0.2f, 0}}, Arc({0.2f, 0.5f}, {0.5f, 0.5f}, 90, -90)})}};
        case 'E':
            return {0.58f, {{{0.58f, 0}, {0, 0}, {0, 1}, {0.58f, 1}}, {{0, 0.5f}, {0.46f, 0.5f}}}};
        case 'F':
            return {0.56f, {{{0.56f, 0}, {0, 0}, {0, 1}}, {{0, 0.5f}, {0.44f, 0.5f}}}};
        case 'G':
            return {0.74f,
                    {Join({Arc({0.42f, 0.5f}, {0.42f, 0.5f}, 45, 330), {{0.74f, 0.56f}, {0.44f, 0.56f}}})}};
        case 'H':
            return {0.66f, {{{0, 0}, {0, 1}}, {{0.66f, 0}, {0.66f, 1}}, {{0, 0.5f}, {0.66f, 0.5f}}}};
        case 'I':
            // Width 0, as a lone upright has its first and last stroke centre at the same x; it
            // still takes up the stroke's thickness.
            return {0, {{{0, 0}, {0, 1}}}};
        case 'J':
            return {0.5f, {Join({{{0.5f, 0}}, Arc({0.25f, 0.72f}, {0.25f, 0.28f}, 0, -180)})}};
        case 'K':
            return {0.64f, {{{0, 0}, {0, 1}}, {{0.64f, 0}, {0, 0.6f}}, {{0.2f, 0.44f}, {0.64f, 1}}}};
        case 'L':
            return {0.54f, {{{0, 0}, {0, 1}, {0.54f, 1}}}};
        case 'M':
            return {0.86f, {{{0, 1}, {0, 0}, {0.43f, 0.62f}, {0.86f, 0}, {0.86f, 1}}}};
        case 'N':
            return {0.68f, {{{0, 1}, {0, 0}, {0.68f, 1}, {0.68f, 0}}}};
        case 'O':
            return {0.8f, {Arc({0.4f, 0.5f}, {0.4f, 0.5f}, 0, 360)}};
        case 'P':
            return {0.62f,
                    {Join({{{0, 1}, {0, 0}, {0.34f, 0}},
                           Arc({0.34f, 0.27f}, {0.28f, 0.27f}, 90, -90),
                           {{0, 0.54f}}})}};
        case 'Q':
            return {0.82f, {Arc({0.4f, 0.5f}, {0.4f, 0.5f}, 0, 360), {{0.5f, 0.7f}, {0.82f, 1}}}};
        case 'R':
            return {0.64f,
                    {Join({{{0, 1}, {0, 0}, {0.34f, 0}},
                           Arc({0.34f, 0.27f}, {0.28f, 0.27f}, 90, -90),
                           {{0, 0.54f}}}),
                     {{0.3f, 0.54f}, {0.64f, 1}}}};
        case 'S':
            // The upper arc ends at (0.31, 0.52) and the lower one starts at (0.31, 0.48), so the
            // short link between them disappears under the thick stroke.
            return {0.62f,
                    {Join({Arc({0.31f, 0.26f}, {0.3f, 0.26f}, 20, 270),
                           Arc({0.31f, 0.74f}, {0.31f, 0.26f}, 90, -160)})}};
        case 'T':
            return {0.7f, {{{0, 0}, {0.7f, 0}}, {{0.35f, 0}, {0.35f, 1}}}};
        case 'U':
            return {0.66f, {Join({{{0, 0}}, Arc({0.33f, 0.64f}, {0.33f, 0.36f}, 180, 360), {{0.66f, 0}}})}};
        case 'V':
            return {0.76f, {{{0, 0}, {0.38f, 1}, {0.76f, 0}}}};
        case 'W':
            return {1.0f, {{{0, 0}, {0.25f, 1}, {0.5f, 0.35f}, {0.75f, 1}, {1, 0}}}};
        case 'X':
            return {0.7f, {{{0, 0}, {0.7f, 1}}, {{0.7f, 0}, {0, 1}}}};
        case 'Y':
            return {0.7f, {{{0, 0}, {0.35f, 0.5f}, {0.7f, 0}}, {{0.35f, 0.5f}, {0.35f, 1}}}};
        case 'Z':
            return {0.64f, {{{0, 0}, {0.64f, 0}, {0, 1}, {0.64f, 1}}}};
        case '0':
            return {0.62f, {Arc({0.31f, 0.5f}, {0.31f, 0.5f}, 0, 360)}};
        case '1':
            return {0.36f, {{{0, 0.2f}, {0.26f, 0}, {0.26f, 1}}}};
        case '2':
            return {0.62f, {Join({Arc({0.31f, 0.3f}, {0.31f, 0.3f}, 160, -25), {{0, 1}, {0.62f, 1}}})}};
        case '3':
            return {0.6f,
                    {Join({Arc({0.28f, 0.26f}, {0.28f, 0.26f}, 150, -90),
                           Arc({0.28f, 0.75f}, {0.3f, 0.25f}, 90, -150)})}};
        case '4':
            return {0.66f, {{{0.5f, 1}, {0.5f, 0}, {0, 0.7f}, {0.66f, 0.7f}}}};
        case '5':
            return {0.6f,
                    {Join({{{0.58f, 0}, {0.06f, 0}, {0.02f, 0.45f}},
                           Arc({0.28f, 0.68f}, {0.32f, 0.32f}, 130, -140)})}};
        case '6':
            return {
                0.62f,
                {{{0.52f, 0}, {0.18f, 0.35f}, {0.03f, 0.66f}}, Arc({0.31f, 0.68f}, {0.29f, 0.32f}, 0, 360)}};
        case '7':
            return {0.6f, {{{0, 0}, {0.6f, 0}, {0.2f, 1}}}};
        case '8':
            return {0.6f,
                    {Arc({0.3f, 0.25f}, {0.26f, 0.25f}, 0, 360), Arc({0.3f, 0.74f}, {0.3f, 0.26f}, 0, 360)}};
        case '9':
            return {
                0.62f,
                {Arc({0.31f, 0.32f}, {0.29f, 0.32f}, 0, 360), {{0.6f, 0.35f}, {0.45f, 0.7f}, {0.12f, 1}}}};
        case '+':
            return {0.6f, {{{0, 0.55f}, {0.6f, 0.55f}}, {{0.3f, 0.25f}, {0.3f, 0.85f}}}};
        case '!':
            // The dot is a stroke just 0.02 long, which its rounded ends turn into a spot.
            return {0, {{{0, 0}, {0, 0.62f}}, {{0, 0.98f}, {0, 1}}}};
        default:
            return {kSpaceWidth, {}};
    }
}

// Calls `visit(stroke in canvas units)` for every stroke of the text laid out at `centre`.
template <class Visit>
void Layout(std::string_view text, Vector2 centre, float height, const LetterLook& look, Visit&& visit) {
    const float width = StrokeFont::Width(text, height, look);
    float x = centre.x - width / 2 + look.strokeWidth * height / 2;
    const float top = centre.y - height / 2;
    for (char c : text) {
        const Glyph glyph = GlyphOf(c);
        for (const Stroke& stroke : glyph.strokes) {
            Stroke placed;
            for (Vector2 p : stroke) placed.push_back({x + p.x * height, top + p.y * height});
            visit(placed);
        }
        // Must stay the same sum as in Width, or the text drifts off its centre.
        x += (glyph.width + look.strokeWidth + look.spacing) * height;
    }
}

}  // namespace

float StrokeFont::Width(std::string_view text, float height, const LetterLook& look) {
    // Without this an empty text would measure minus one spacing.
    if (text.empty()) return 0;
    float width = 0;
    for (char c : text) width += (GlyphOf(c).width + look.strokeWidth + look.spacing) * height;
    // Takes back the gap after the last letter: for HI at height 100, 98 + 32 - 12 = 118.
    return width - look.spacing * height;
}

void StrokeFont::Draw(ArtCanvas& canvas, std::string_view text, Vector2 centre, float height,
                      const LetterLook& look) {
    const float stroke = look.strokeWidth * height;
    // The outline shows on both sides of the stroke, hence twice: at height 100 the default look
    // gives 20 + 16 = 36.
    const float outlined = stroke + 2 * look.outlineWidth * height;
    // Outlines first, so that touching letters merge into one bubbly word.
    if (look.outlineWidth > 0)
        Layout(text, centre, height, look,
               [&](const Stroke& s) { canvas.Fill(Shape::Polyline(s, outlined), look.outline); });
    // The gradient is tied to the height of the word, not to a single stroke, so parts at the same
    // height get the same shade in whichever letter they are.
    const Paint fill = Paint::Linear({centre.x, centre.y - height / 2}, look.fill,
                                     {centre.x, centre.y + height / 2}, look.fillBottom);
    Layout(text, centre, height, look,
           [&](const Stroke& s) { canvas.Fill(Shape::Polyline(s, stroke), fill); });
}

}  // namespace content::art
