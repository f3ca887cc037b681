/*
 * Paints the creature's parts onto an ArtCanvas as layered vector shapes, in rig units with y
 * growing downwards: heads sit at negative y and soles near y 141. Each CreatureDrawing method
 * paints one part from a CreatureLook, whose gear, build, eye style and colours choose the
 * branches, and the helpers in the unnamed namespaces do the shared or longer pieces. Nothing is
 * kept between calls except what is already on the canvas, so a later fill covers an earlier one
 * and the order of calls matters both within a method and between methods. Fighter parts take
 * their measurements from FrameOf, so a build's leg, torso and arm agree with each other. The
 * creature faces left, which is why eyes, feet and brims are shifted to negative x.
 */
#include "content/art/creature_drawing.h"

#include <vector>

#include "content/art/cartoon.h"

namespace content::art {
namespace {
using namespace cartoon;

// Line widths in rig units.
constexpr float kLine = 6;
constexpr float kThin = 4;

constexpr Color kMouthInside = Color::Hex(0x6A1535);
constexpr Color kTongue = Color::Hex(0xFF7A9A);
constexpr Color kBlush = Color::Hex(0xFF6F91, 0.45f);
constexpr Color kVisor = Color::Hex(0x161229);
constexpr Color kScreen = Color::Hex(0x0E1A30);
// Mostly transparent, because the helmet's glass is filled over the head that is already drawn and
// must leave it visible.
constexpr Color kGlass = Color::Hex(0xA8F0FF, 0.25f);
constexpr Color kHorn = Color::Hex(0xFFF1D6);
constexpr Color kShoe = Color::Hex(0x3A3550);

// The head's disc without its outline. HeadBand and HairCap clip to it, and HeadBand repeats the
// radius 60 in its own larger circle, so both have to change together.
const Shape HeadShape() {
    return Shape::Circle(CreatureDrawing::kHeadCentre, 60);
}

// An ink line under a coloured one, as a bold stroke.
void InkLine(ArtCanvas& canvas, std::vector<Vector2> points, float width, const Paint& paint) {
    // The ink goes first and is wider by kThin on each side: a width of 7 gives a 15 wide ink
    // stroke with 4 showing either side. The points are moved only in the second call because the
    // first still needs them.
    canvas.Fill(Shape::Polyline(points, width + 2 * kThin), kInk);
    canvas.Fill(Shape::Polyline(std::move(points), width), paint);
}

// A part of the head's picture kept inside the head, with an ink edge along the cut.
void HeadBand(ArtCanvas& canvas, const Shape& band, Color color) {
    // The first fill reaches radius 66 and the second covers all but the ring from 60 to 66, which
    // stays ink and carries on the head's outline. A band must therefore extend past radius 66 at
    // its sides, and its edges across the face get no ink line.
    canvas.FillClipped(band, Shape::Circle(CreatureDrawing::kHeadCentre, 60 + kLine), kInk);
    canvas.FillClipped(band, HeadShape(), Shaded(color, band.Bounds()));
}

// ---- Faces ----

void RoundEye(ArtCanvas& canvas, const CreatureLook& look, Expression expression, Vector2 e, float u,
              float side) {
    // Blink and Dead replace the whole eye and return; Normal and Angry share the open eye below,
    // and Angry only adds a brow. Here u is a hundredth of the face's size, and side is -1 for the
    // left eye and 1 for the right.
    switch (expression) {
        case Expression::Blink:
            // Arc angles from 0 to 180 run over the upper half, so this is a lid curved upwards.
            // With u = 1 its crown is 6 above the eye's centre (5 - 11), and its ends lie about 1
            // below it.
            canvas.Fill(Shape::Polyline(ArcPoints({e.x, e.y + 5 * u}, 11 * u, 20, 160, 9), 4.5f * u), kInk);
            return;
        case Expression::Dead:
            canvas.Fill(Shape::Line({e.x - 9 * u, e.y - 9 * u}, {e.x + 9 * u, e.y + 9 * u}, 5 * u), kInk);
            canvas.Fill(Shape::Line({e.x + 9 * u, e.y - 9 * u}, {e.x - 9 * u, e.y + 9 * u}, 5 * u), kInk);
            return;
        case Expression::Normal:
        case Expression::Angry:
            break;
    }
    // White, iris, pupil and highlight are painted from back to front, each over the last. The
    // offsets keep the iris inside the white: shifted about 3.2u with a radius of 9.5u, it reaches
    // 12.7u of the 15u available.
    DrawFlat(canvas, Shape::Circle(e, 15 * u), kWhite, 3.5f * u);
    // Looking a little to the left, where the creature faces.
    canvas.Fill(Shape::Circle({e.x - 3 * u, e.y + 1 * u}, 9.5f * u),
                Shaded(look.eyes, {e.x, e.y - 9 * u, 1, 19 * u}));
    canvas.Fill(Shape::Circle({e.x - 4 * u, e.y + 1 * u}, 5 * u), kInk);
    canvas.Fill(Shape::Circle({e.x - 7 * u, e.y - 4 * u}, 3 * u), kWhite);
    if (expression == Expression::Angry) {
        // Brows low at the middle.
        const Vector2 inner{e.x - side * 12 * u, e.y - 12 * u}, outer{e.x + side * 15 * u, e.y - 24 * u};
        // Multiplying by side mirrors the brow, so the inner end is the one towards the nose for
        // both eyes. It lies 12u lower than the outer end, which makes the frown.
        canvas.Fill(Shape::Line(inner, outer, 7 * u), kInk);
    }
}

// An eye made of light, for faces where only the eyes show. Blink and Dead draw plain strokes in
// the eye colour and return before the halo, so a closed or crossed-out eye does not glow; Normal
// and Angry put a bright core over the halo and differ only in the core's outline.
void GlowEye(ArtCanvas& canvas, const CreatureLook& look, Expression expression, Vector2 e, float u,
             float side) {
    switch (expression) {
        case Expression::Blink:
            canvas.Fill(Shape::Line({e.x - 10 * u, e.y}, {e.x + 10 * u, e.y}, 4 * u), look.eyes);
            return;
        case Expression::Dead:
            canvas.Fill(Shape::Line({e.x - 8 * u, e.y - 7 * u}, {e.x + 8 * u, e.y + 7 * u}, 4 * u),
                        look.eyes);
            canvas.Fill(Shape::Line({e.x + 8 * u, e.y - 7 * u}, {e.x - 8 * u, e.y + 7 * u}, 4 * u),
                        look.eyes);
            return;
        case Expression::Normal:
        case Expression::Angry:
            break;
    }
    DrawGlow(canvas, e, 22 * u, look.eyes.WithAlpha(0.7f));
    // The angry core is a slanted quadrilateral instead of an ellipse: its upper edge is at -2u on
    // the nose side and -8u on the outer side, mirrored through side.
    const Shape core = expression == Expression::Angry ? Shape::Polygon({{e.x - side * 12 * u, e.y - 2 * u},
                                                                         {e.x + side * 12 * u, e.y - 8 * u},
                                                                         {e.x + side * 10 * u, e.y + 6 * u},
                                                                         {e.x - side * 10 * u, e.y + 6 * u}})
                                                       : Shape::Ellipse(e, {12 * u, 8 * u});
    canvas.Fill(core, Lighter(look.eyes, 0.3f));
    canvas.Fill(Shape::Ellipse({e.x - 2 * u, e.y - 1 * u}, {5 * u, 3 * u}), kWhite);
}

// An eye shown as lit shapes on a dark screen. Each expression draws its own complete picture and
// returns; Angry drops the look's eye colour for red in both the halo and the shape, and Mouth
// makes the same switch so that the face stays one colour.
void ScreenEye(ArtCanvas& canvas, const CreatureLook& look, Expression expression, Vector2 e, float u,
               float side) {
    const Color lit = look.eyes;
    switch (expression) {
        case Expression::Blink:
            canvas.Fill(Shape::Line({e.x - 9 * u, e.y}, {e.x + 9 * u, e.y}, 4 * u), lit);
            return;
        case Expression::Dead:
            canvas.Fill(Shape::Line({e.x - 8 * u, e.y - 8 * u}, {e.x + 8 * u, e.y + 8 * u}, 4 * u), lit);
            canvas.Fill(Shape::Line({e.x + 8 * u, e.y - 8 * u}, {e.x - 8 * u, e.y + 8 * u}, 4 * u), lit);
            return;
        case Expression::Normal:
            DrawGlow(canvas, e, 18 * u, lit.WithAlpha(0.5f));
            canvas.Fill(Shape::RoundedRect({e.x - 8 * u, e.y - 11 * u, 16 * u, 22 * u}, 4 * u), lit);
            return;
        case Expression::Angry:
            DrawGlow(canvas, e, 18 * u, kRed.WithAlpha(0.5f));
            // The upper edge falls from -10u at the outer side to -2u at the nose, and the lower
            // edge stays level at 8u.
            canvas.Fill(Shape::Polygon({{e.x - side * 10 * u, e.y - 2 * u},
                                        {e.x + side * 10 * u, e.y - 10 * u},
                                        {e.x + side * 10 * u, e.y + 8 * u},
                                        {e.x - side * 10 * u, e.y + 8 * u}}),
                        kRed);
            return;
    }
}

// Draws the mouth that suits the eye style: lit strokes for Screen, nothing for Glow, and an inked
// mouth with blush for Round. The point m is moved 2u to the left, the way the creature faces, and
// 16u below the centre; the blush is placed from c instead, so the cheeks stay symmetrical.
void Mouth(ArtCanvas& canvas, const CreatureLook& look, Expression expression, Vector2 c, float u) {
    const Vector2 m{c.x - 2 * u, c.y + 16 * u};
    if (look.eyeStyle == EyeStyle::Screen) {
        // The chain below draws one stroke in this colour: a zigzag for Angry, an arc bent upwards
        // for Dead, and otherwise a smile, so Blink keeps the normal mouth. The smile uses angles
        // 210 to 330, the lower part of its circle, and its lowest point is 6u below m.
        const Color lit = expression == Expression::Angry ? kRed : look.eyes;
        if (expression == Expression::Angry)
            canvas.Fill(Shape::Polyline({{m.x - 16 * u, m.y},
                                         {m.x - 8 * u, m.y - 5 * u},
                                         {m.x, m.y},
                                         {m.x + 8 * u, m.y - 5 * u},
                                         {m.x + 16 * u, m.y}},
                                        4 * u),
                        lit);
        else if (expression == Expression::Dead)
            canvas.Fill(Shape::Polyline(ArcPoints({m.x, m.y + 8 * u}, 10 * u, 30, 150, 8), 4 * u), lit);
        else
            canvas.Fill(Shape::Polyline(ArcPoints({m.x, m.y - 6 * u}, 12 * u, 210, 330, 8), 4 * u), lit);
        return;
    }
    if (look.eyeStyle == EyeStyle::Glow) return;  // a helmet's slit shows only the eyes
    switch (expression) {
        case Expression::Normal:
        case Expression::Blink: {
            // The polygon closes with a straight chord between the arc's ends, which gives the
            // open mouth its flat upper lip. With u = 1 the chord is about 1.6 above m and the
            // bottom 10 below it.
            const Shape smile = Shape::Polygon(ArcPoints({m.x, m.y - 4 * u}, {16 * u, 14 * u}, 190, 350, 14));
            DrawFlat(canvas, smile, kMouthInside, 3 * u);
            // The tongue reaches 15u below m while the mouth ends at 10u, so clipping to the smile
            // is what gives it the mouth's lower curve.
            canvas.FillClipped(Shape::Ellipse({m.x + 2 * u, m.y + 9 * u}, {9 * u, 6 * u}), smile, kTongue);
            break;
        }
        case Expression::Dead: {
            canvas.Fill(Shape::Polyline({{m.x - 14 * u, m.y},
                                         {m.x - 7 * u, m.y - 4 * u},
                                         {m.x, m.y},
                                         {m.x + 7 * u, m.y - 4 * u},
                                         {m.x + 14 * u, m.y}},
                                        3.5f * u),
                        kInk);
            // Drawn after the zigzag and not clipped, so the tongue hangs out over the mouth line.
            DrawFlat(canvas, Shape::Ellipse({m.x + 6 * u, m.y + 7 * u}, {6 * u, 8 * u}), kTongue, 2.5f * u);
            break;
        }
        case Expression::Angry: {
            const Shape grin = Shape::RoundedRect({m.x - 17 * u, m.y - 6 * u, 34 * u, 14 * u}, 5 * u);
            DrawFlat(canvas, grin, kMouthInside, 3 * u);
            // Four teeth, each 7u wide, at a spacing of 8u: they start at -15u, -7u, 1u and 9u and
            // end at 16u, inside a grin that spans -17u to 17u. Clipping trims the outer ones at
            // the rounded corners.
            for (int i = 0; i < 4; ++i) {
                const float x = m.x - 15 * u + i * 8 * u;
                canvas.FillClipped(
                    Shape::Polygon({{x, m.y - 6 * u}, {x + 7 * u, m.y - 6 * u}, {x + 3.5f * u, m.y + 1 * u}}),
                    grin, kWhite);
            }
            break;
        }
    }
    if (expression != Expression::Dead && look.eyeStyle == EyeStyle::Round)
        for (float side : {-1.0f, 1.0f})
            canvas.Fill(Shape::Ellipse({c.x + side * 34 * u, c.y + 10 * u}, {8 * u, 5 * u}), kBlush);
}

// ---- Bowl headgear, on the tank's top at `top` ----

void Spike(ArtCanvas& canvas, Vector2 base, float width, float height, float lean, Color color) {
    // The base is the middle of the bottom edge. The lean moves only the tip sideways, negative to
    // the left, so neighbouring spikes keep their footing whatever their lean.
    const Shape spike = Shape::Polygon(
        {{base.x - width / 2, base.y}, {base.x + lean, base.y - height}, {base.x + width / 2, base.y}});
    DrawShape(canvas, spike, color, kThin);
}

void Crown(ArtCanvas& canvas, Vector2 base, float width, Color gold, Color gem) {
    const float w = width / 2, h = width * 0.55f;
    const Shape crown = Shape::Polygon({{base.x - w, base.y},
                                        {base.x - w * 1.1f, base.y - h},
                                        {base.x - w * 0.5f, base.y - h * 0.55f},
                                        {base.x, base.y - h * 1.25f},
                                        {base.x + w * 0.5f, base.y - h * 0.55f},
                                        {base.x + w * 1.1f, base.y - h},
                                        {base.x + w, base.y}});
    DrawShape(canvas, crown, gold, kThin);
    // The balls sit on the three points by repeating the outline's factors 1.1 and 1.25, so a
    // change to the points has to be made here too. Comparing x with 0 is exact because the list
    // holds the literal 0.0f.
    for (float x : {-1.1f, 0.0f, 1.1f})
        DrawShape(canvas,
                  Shape::Circle({base.x + x * w, base.y - h * (x == 0 ? 1.25f : 1.0f)}, width * 0.07f), gold,
                  3);
    DrawFlat(canvas, Shape::Circle({base.x, base.y - h * 0.35f}, width * 0.09f), gem, 3);
}

// Draws a mirrored pair of horns that curve up and outwards, each closed from an upper edge
// running to the tip and a lower edge running back. With size 40 the right horn's base spans 14
// inside its root to 16 outside it, and its tip is 30 out and 44 up.
void Horns(ArtCanvas& canvas, Vector2 left, Vector2 right, float size, Color color) {
    for (auto [root, side] : {std::pair{left, -1.0f}, std::pair{right, 1.0f}}) {
        std::vector<Vector2> horn{{root.x - side * size * 0.35f, root.y}};
        for (Vector2 p : CurvePoints({root.x - side * size * 0.35f, root.y},
                                     {root.x + side * size * 0.2f, root.y - size * 0.9f},
                                     {root.x + side * size * 0.75f, root.y - size * 1.1f}, 8))
            horn.push_back(p);
        for (Vector2 p : CurvePoints({root.x + side * size * 0.75f, root.y - size * 1.1f},
                                     {root.x + side * size * 0.35f, root.y - size * 0.4f},
                                     {root.x + side * size * 0.4f, root.y}, 8))
            horn.push_back(p);
        DrawShape(canvas, Shape::Polygon(horn), color, kThin);
    }
}

// Puts the look's gear on a bowl's tank, with top as the middle of the rim's upper edge. Several
// pieces start 2 to 4 units below top so that they overlap the rim instead of leaving a gap, and
// for this reason they must be drawn after it.
void BowlGear(ArtCanvas& canvas, const CreatureLook& look, Vector2 top) {
    switch (look.gear) {
        case Gear::Sprout:
            InkLine(canvas, CurvePoints(top, {top.x + 4, top.y - 20}, {top.x, top.y - 34}, 6), 7, kGreen);
            for (float side : {-1.0f, 1.0f}) {
                // The leaf is an ellipse built level and then turned about its own centre by 30
                // degrees, with the sign of side making the two leaves mirror images.
                const Vector2 c{top.x + side * 20, top.y - 40};
                DrawShape(canvas,
                          Shape::Polygon(Turned(ArcPoints(c, Vector2{20, 10}, 0, 360, 20), c, side * 30)),
                          kLime, kThin);
            }
            break;
        case Gear::Bow:
            for (float side : {-1.0f, 1.0f})
                DrawShape(canvas,
                          Shape::Polygon({{top.x, top.y - 14},
                                          {top.x + side * 38, top.y - 34},
                                          {top.x + side * 38, top.y + 2}}),
                          look.accent, kThin);
            DrawShape(canvas, Shape::Circle({top.x, top.y - 16}, 11), look.accent, kThin);
            break;
        case Gear::Mohawk:
            // Five spikes 22 wide at a spacing of 22, from -44 to 44, so their bases touch. The
            // middle one is 44 high and the others 34, and all lean 6 to the right, away from the
            // face.
            for (int i = 0; i < 5; ++i)
                Spike(canvas, {top.x - 44 + i * 22.0f, top.y + 2}, 22, 34 + (i == 2 ? 10 : 0), 6,
                      look.accent);
            break;
        case Gear::Spikes:
            // Six upright spikes centred from -55 to 55; being 20 wide at a spacing of 22, they
            // leave gaps of 2.
            for (int i = 0; i < 6; ++i)
                Spike(canvas, {top.x - 55 + i * 22.0f, top.y + 2}, 20, 24, 0, look.accent);
            break;
        case Gear::Horns:
        case Gear::DragonHorns:
            // Both kinds share one shape. On a bowl the dragon's horns are larger and always gold,
            // whereas on a fighter ManHeadFront sizes and colours them differently.
            Horns(canvas, {top.x - 44, top.y + 4}, {top.x + 44, top.y + 4},
                  look.gear == Gear::DragonHorns ? 58 : 40,
                  look.gear == Gear::DragonHorns ? kGold : look.accent);
            break;
        case Gear::Crown:
            Crown(canvas, {top.x, top.y + 2}, 92, kGold, look.accent);
            break;
        case Gear::Crystal:
            // The index is also the direction: -1 and 1 place the side shards 34 out and tilt
            // their tips a further 6 outwards, while 0 gives an upright middle shard that is 64
            // high against 44.
            for (int i = -1; i <= 1; ++i) {
                const Vector2 base{top.x + i * 34.0f, top.y + 4};
                const float h = i == 0 ? 64.0f : 44.0f;
                const Shape shard = Shape::Polygon({{base.x - 14, base.y},
                                                    {base.x - 12, base.y - h * 0.7f},
                                                    {base.x + i * 6.0f, base.y - h},
                                                    {base.x + 12, base.y - h * 0.7f},
                                                    {base.x + 14, base.y}});
                DrawShape(canvas, shard, look.accent, kThin);
                canvas.Fill(Shape::Line({base.x - 4, base.y - 6}, {base.x - 4, base.y - h * 0.6f}, 4),
                            kWhite.WithAlpha(0.7f));
            }
            break;
        // Gear not listed above leaves the bowl's top bare.
        default:
            break;
    }
}

// ---- The fighter's gear ----

void HairCap(ArtCanvas& canvas, const CreatureLook& look) {
    // The ellipse is wider than the head, so HeadBand also inks the rim over the hair. This and
    // the fringe use fixed coordinates while the head follows kHeadCentre, so moving the head
    // means moving these as well.
    HeadBand(canvas, Shape::Ellipse({0, -100}, {70, 44}), look.hair);
    // A fringe that falls over the forehead towards the left.
    const Shape fringe = Shape::Polygon(
        {{-52, -92}, {-30, -70}, {-22, -88}, {-2, -72}, {6, -90}, {30, -78}, {40, -96}, {0, -112}});
    canvas.FillClipped(fringe, HeadShape(), Shaded(look.hair, fringe.Bounds()));
    // The tuft is not clipped to the head: it starts at y -114 and leans left to a tip at (-8,
    // -136).
    Spike(canvas, {4, -114}, 26, 22, -12, look.hair);
}

// One closed outline: a wavy upper edge from left to right, then a curve down to the chin at (0,
// 34) and one back up the left side. It lies over the lower head, so hats that also want to cover
// its sides are drawn after it.
void Beard(ArtCanvas& canvas, const CreatureLook& look) {
    std::vector<Vector2> beard{{-50, -44}, {-36, -22}, {-20, -26}, {0, -22},
                               {20, -26},  {36, -22},  {50, -44},  {58, -30}};
    for (Vector2 p : CurvePoints({58, -30}, {40, 30}, {0, 34}, 10)) beard.push_back(p);
    for (Vector2 p : CurvePoints({0, 34}, {-40, 30}, {-58, -30}, 10)) beard.push_back(p);
    DrawShape(canvas, Shape::Polygon(beard), look.hair, kThin);
    for (float x : {-20.0f, 0.0f, 20.0f})
        canvas.Fill(Shape::Line({x, -4}, {x * 0.8f, 18}, 3), Darker(look.hair, 0.15f));
}

// Despite its name, top is the height of the flat lower edge; the arc from 0 to 180 degrees rises
// from there by height. The cap's dome has top -86 and height 42, so its crown is at -128, exactly
// where the cap's button is placed.
void Dome(ArtCanvas& canvas, Color color, float top, float width, float height) {
    const Shape dome = Shape::Polygon(ArcPoints({0, top}, Vector2{width, height}, 0, 180, 20));
    DrawShape(canvas, dome, color, kLine);
}

}  // namespace

// ---- Faces ----

void CreatureDrawing::Face(ArtCanvas& canvas, const CreatureLook& look, Expression expression, Vector2 centre,
                           float size) {
    // All the offsets, radii and stroke widths of a face are multiplied by u, so it scales as a
    // whole. At size 100 the eyes are 22 to either side of the centre and 6 above it; at size 50
    // those become 11 and 3.
    const float u = size / 100;
    for (float side : {-1.0f, 1.0f}) {
        const Vector2 e{centre.x + side * 22 * u, centre.y - 6 * u};
        switch (look.eyeStyle) {
            case EyeStyle::Round:
                RoundEye(canvas, look, expression, e, u, side);
                break;
            case EyeStyle::Glow:
                GlowEye(canvas, look, expression, e, u, side);
                break;
            case EyeStyle::Screen:
                ScreenEye(canvas, look, expression, e, u, side);
                break;
        }
    }
    Mouth(canvas, look, expression, centre, u);
}

// ---- Bowls ----

void CreatureDrawing::BowlTank(ArtCanvas& canvas, const CreatureLook& look) {
    // The tank spans y -116 to -16 and the rim -130 to -108. The rim is drawn second so that it
    // covers the tank's top edge where they overlap, and the gear last, standing on the rim's
    // upper edge at -130.
    const Shape tank = Shape::RoundedRect({-62, -116, 124, 100}, 18);
    DrawShape(canvas, tank, look.body, kLine);
    DrawShape(canvas, Shape::RoundedRect({-72, -130, 144, 22}, 10), Lighter(look.body, 0.15f), kLine);
    DrawFlat(canvas, Shape::RoundedRect({-56, -100, 28, 10}, 5), look.goldTrim ? kGold : look.trim, kThin);
    if (look.goldTrim) canvas.Fill(Shape::Line({-60, -124}, {60, -124}, 4), kGold);
    BowlGear(canvas, look, {0, -130});
}

// The lid as an oval seen from its face, with a slightly transparent ring 12 units inside the
// edge. The ring is gold for trimmed looks and otherwise a blend of the body and trim colours.
void CreatureDrawing::BowlLid(ArtCanvas& canvas, const CreatureLook& look) {
    const Shape lid = Shape::Ellipse({0, -46}, {72, 62});
    DrawShape(canvas, lid, Lighter(look.body, 0.2f), kLine);
    canvas.Stroke(Shape::Ellipse({0, -46}, {60, 50}), 5,
                  (look.goldTrim ? kGold : Mix(look.body, look.trim, 0.45f)).WithAlpha(0.8f));
}

// Builds the bowl from the back forwards: pedestal, front wall, band, then rim. The wall is the
// lower half of an ellipse, from y 22 down to 100, so it hides the pedestal's top at 76, and the
// rim's full ellipse covers the wall's straight upper cut.
void CreatureDrawing::BowlBody(ArtCanvas& canvas, const CreatureLook& look, bool pedestal) {
    if (pedestal)
        DrawShape(canvas, Shape::Polygon({{-36, 76}, {36, 76}, {52, 128}, {-52, 128}}), look.body, kLine);
    const Shape front = Shape::Polygon(ArcPoints({0, 22}, Vector2{98, 78}, 180, 360, 28));
    DrawShape(canvas, front, look.body, kLine);
    const Color band = look.goldTrim ? kGold : look.trim;
    // The band is a stroke along a flatter arc than the wall's own bottom, which makes it look
    // wrapped around the bowl. Clipping keeps its width inside the wall's outline.
    canvas.FillClipped(Shape::Polyline(ArcPoints({0, 30}, Vector2{92, 48}, 195, 345, 16), 10), front, band);
    DrawShape(canvas, Shape::Ellipse({0, 22}, {102, 30}), Lighter(look.body, 0.12f), kLine);
}

// The mouth uses fixed colours and ignores the look. The tongue and the two fangs have fixed
// coordinates while the opening follows kMouthCentre, so they must be moved together or the
// clipping will cut the wrong parts away.
void CreatureDrawing::BowlMouth(ArtCanvas& canvas, const CreatureLook&) {
    const Shape mouth = Shape::Ellipse(kMouthCentre, {80, 19});
    DrawFlat(canvas, mouth, kMouthInside, kThin);
    canvas.FillClipped(Shape::Ellipse({8, 34}, {36, 11}), mouth, kTongue);
    // The fangs hang from y 0 to 15 and are clipped to the mouth, so their upper ends follow the
    // lip.
    for (float x : {-34.0f, 34.0f})
        canvas.FillClipped(Shape::Polygon({{x - 9, 0}, {x + 9, 0}, {x, 15}}), mouth, kWhite);
}

// Both feet are shifted 4 to the left, where the creature faces: their centres are at -42 and 34
// rather than at equal distances.
void CreatureDrawing::BowlFoot(ArtCanvas& canvas, const CreatureLook& look, float side) {
    DrawShape(canvas, Shape::Ellipse({side * 38 - 4, 131}, {28, 13}), look.trim, kLine);
}

// Draws one leg through the four joints it is given, so the bending is decided by whoever passes
// them. The ink stroke is 26 wide under a 14 wide coloured one, and the joints come after both so
// that they cover the bends.
void CreatureDrawing::SpiderLeg(ArtCanvas& canvas, const CreatureLook& look,
                                const std::array<Vector2, 4>& joints) {
    const auto& [hip, knee, ankle, foot] = joints;
    const std::vector<Vector2> leg{hip, knee, ankle, foot};
    canvas.Fill(Shape::Polyline(leg, 14 + 2 * kLine), kInk);
    canvas.Fill(Shape::Polyline(leg, 14), Shaded(look.trim, {0, knee.y, 1, foot.y - knee.y}));
    const Color joint = look.goldTrim ? kGold : Lighter(look.trim, 0.3f);
    DrawShape(canvas, Shape::Circle(knee, 10), joint, kThin);
    DrawShape(canvas, Shape::Circle(ankle, 8), joint, kThin);
    // The claw's tip points back towards the body, 4 inside the foot and 9 below it: a right foot
    // at (100, 120) gets its tip at (96, 129). A foot straight under its hip counts as a right
    // one.
    const float side = foot.x < hip.x ? -1.0f : 1.0f;
    DrawShape(
        canvas,
        Shape::Polygon({{foot.x - 8, foot.y - 4}, {foot.x + 8, foot.y - 4}, {foot.x - side * 4, foot.y + 9}}),
        Darker(look.trim, 0.2f), kThin);
}

// The same layering as a bowl's body but wider and shallower: the wall ends at y 106 and hides the
// top of the pedestal at 96, and the rim covers the wall's cut at 54. The band is red whatever the
// look's trim.
void CreatureDrawing::TripleBase(ArtCanvas& canvas, const CreatureLook& look) {
    DrawShape(canvas, Shape::Polygon({{-50, 96}, {50, 96}, {70, 132}, {-70, 132}}), look.trim, kLine);
    const Shape base = Shape::Polygon(ArcPoints({0, 54}, Vector2{132, 52}, 180, 360, 28));
    DrawShape(canvas, base, look.body, kLine);
    DrawShape(canvas, Shape::Ellipse({0, 54}, {134, 22}), Lighter(look.body, 0.15f), kLine);
    canvas.FillClipped(Shape::Polyline(ArcPoints({0, 60}, Vector2{126, 30}, 195, 345, 16), 10), base, kRed);
}

// ---- Fighters ----

const ManFrame& CreatureDrawing::FrameOf(ManBuild build) {
    // clang-format off
    //                              head   neck       torso top, bottom  shoulders, waist  hip x, y  leg
    //                              shoulder x, y  arm  hand       hand radius  foot
    static const ManFrame kChild  {1.0f,  {0, 4},    0,   88,          40, 40,           18, 78,   26,
                                   40, 20,         24,  {50, 66},  13,          1.0f};
    // The frames are filled by position, so a new member of ManFrame has to be added at the same
    // place in each row. They are static, which keeps the returned references valid after the
    // call.
    static const ManFrame kBoxer  {0.9f,  {0, -2},   -4,  84,          56, 36,           20, 76,   28,
                                   50, 10,         26,  {64, 54},  22,          1.0f};
    static const ManFrame kRunner {0.8f,  {0, -26},  -28, 66,          36, 30,           14, 60,   20,
                                   36, -16,        18,  {48, 40},  11,          1.05f};
    // Equal shoulder and waist widths are what TorsoShape tests for, so changing just one of the
    // two 60s would turn the belly into a tapered box.
    static const ManFrame kRound  {0.9f,  {0, 2},    -2,  100,         60, 60,           22, 92,   26,
                                   50, 24,         22,  {70, 62},  13,          1.1f};
    static const ManFrame kBuilder{0.74f, {0, -22},  -24, 86,          68, 44,           24, 78,   32,
                                   64, -6,         32,  {80, 52},  18,          1.35f};
    static const ManFrame kTeen   {0.8f,  {0, -34},  -36, 72,          42, 38,           16, 66,   22,
                                   40, -24,        20,  {52, 44},  12,          1.1f};
    static const ManFrame kHero   {0.86f, {0, -16},  -18, 80,          48, 38,           18, 74,   26,
                                   46, 0,          24,  {58, 50},  14,          1.1f};
    // clang-format on
    switch (build) {
        // Child leaves the switch for the shared return at the end, which also serves a value that
        // matches no case.
        case ManBuild::Child:
            break;
        case ManBuild::Boxer:
            return kBoxer;
        case ManBuild::Runner:
            return kRunner;
        case ManBuild::Round:
            return kRound;
        case ManBuild::Builder:
            return kBuilder;
        case ManBuild::Teen:
            return kTeen;
        case ManBuild::Hero:
            return kHero;
    }
    return kChild;
}

namespace {
// The torso's outline: a belly for the round build, otherwise a box that narrows from the
// shoulders to the waist, its corners rounded.
Shape TorsoShape(const ManFrame& f) {
    const float top = f.torsoTop, bottom = f.torsoBottom;
    // Equal widths mean no taper, and then the height decides. The child is 88 tall, more than
    // twice its half width of 40, and becomes a rounded box; the round build is 102 tall against
    // 120 and becomes an ellipse. Shortening the child's torso to 80 or less would give it a belly
    // too.
    if (f.shoulderHalfWidth == f.waistHalfWidth && bottom - top > 2 * f.shoulderHalfWidth)
        return Shape::RoundedRect({-f.shoulderHalfWidth, top, 2 * f.shoulderHalfWidth, bottom - top}, 24);
    if (f.shoulderHalfWidth == f.waistHalfWidth)
        return Shape::Ellipse({0, (top + bottom) / 2}, {f.shoulderHalfWidth, (bottom - top) / 2});
    // The corner radius is fixed, so a tapered frame needs half widths above 22 and a height above
    // 44; otherwise the corners' curves would cross each other.
    const float s = f.shoulderHalfWidth, w = f.waistHalfWidth, r = 22;
    std::vector<Vector2> points;
    // Each corner is a curve pulled towards the sharp corner point. The calls go round from the
    // upper left through the right side to the lower left, and the straight edges come from
    // joining one curve's end to the next one's start.
    auto corner = [&](Vector2 from, Vector2 at, Vector2 to) {
        for (Vector2 p : CurvePoints(from, at, to, 6)) points.push_back(p);
    };
    corner({-s, top + r}, {-s, top}, {-s + r, top});
    corner({s - r, top}, {s, top}, {s, top + r});
    // The curve starts on the slanting side, so its x is interpolated at height bottom - r. For
    // the boxer that is 36 + (56 - 36) * 22 / 88 = 41, wider than the waist's 36; starting at 36
    // would put a kink in the side.
    corner({w + (s - w) * r / (bottom - top), bottom - r}, {w, bottom}, {w - r, bottom});
    corner({-w + r, bottom}, {-w, bottom}, {-w - (s - w) * r / (bottom - top), bottom - r});
    return Shape::Polygon(std::move(points));
}

// What each build wears on its front.
void TorsoFront(ArtCanvas& canvas, const CreatureLook& look, const ManFrame& f, const Shape& torso) {
    const float top = f.torsoTop, bottom = f.torsoBottom, mid = (top + bottom) / 2;
    // Boxer, Runner, Round, Builder and Teen draw a costume and return, so for them the gear adds
    // nothing to the chest. Only Child and Hero go on to the belt and the gear's emblem below.
    // Pieces that may cross the torso's edge are clipped to it.
    switch (look.build) {
        case ManBuild::Boxer:
            // A singlet's deep neckline and a champion's belt with its plate.
            canvas.FillClipped(Shape::Polygon({{-24, top - 4}, {24, top - 4}, {0, top + 30}}), torso,
                               look.skinTone);
            // The belt runs from bottom - 24 to bottom - 8, which puts the plate at bottom - 16 on
            // its middle line.
            canvas.FillClipped(Shape::RoundedRect({-60, bottom - 24, 120, 16}, 4), torso, look.accent);
            DrawFlat(canvas, Shape::Ellipse({0, bottom - 16}, {18, 13}), kGold, kThin);
            DrawFlat(canvas, Shape::Polygon(StarPoints({0, bottom - 16}, 8, 3.5f, 5)), kRed, 0);
            return;
        case ManBuild::Runner:
            // A racing stripe and a number on the chest.
            canvas.FillClipped(Shape::Line({-40, top + 6}, {40, bottom - 10}, 12), torso, kWhite);
            DrawFlat(canvas, Shape::RoundedRect({-22, mid - 14, 30, 26}, 5), kWhite, kThin);
            // Two strokes form a 1. The upright is at x -7, the middle of a patch that reaches
            // from -22 to 8.
            canvas.Fill(Shape::Line({-7, mid - 8}, {-7, mid + 6}, 5), kInk);
            canvas.Fill(Shape::Line({-12, mid - 4}, {-7, mid - 8}, 4), kInk);
            return;
        case ManBuild::Round: {
            // An open jacket over a light shirt stretched by the belly.
            const Shape shirt = Shape::Ellipse({0, mid + 8}, {26, (bottom - top) / 2});
            canvas.FillClipped(shirt, torso, Shaded(kCream, shirt.Bounds()));
            // The jacket's edges start at the shirt's half width of 26 and spread to 30 at the
            // bottom, covering the sides of the shirt, so they follow the shirt's fill.
            for (float side : {-1.0f, 1.0f})
                canvas.FillClipped(Shape::Line({side * 26, top}, {side * 30, bottom}, kThin), torso, kInk);
            for (float y : {mid - 6, mid + 18}) DrawFlat(canvas, Shape::Circle({0, y}, 4), kCharcoal, 2);
            DrawFlat(canvas, Shape::Polygon({{-18, top}, {18, top}, {0, top + 16}}), kGold, 2);
            return;
        }
        case ManBuild::Builder: {
            // Overalls: a bib with straps over the shoulders, a pocket and two buttons.
            const Shape bib =
                Shape::Polygon({{-30, mid - 14}, {30, mid - 14}, {36, bottom + 4}, {-36, bottom + 4}});
            canvas.FillClipped(bib, torso, Shaded(look.trim, bib.Bounds()));
            // The trousers' part reaches below the torso and is cut off by the clip. It is shaded
            // over the bib's bounds and not its own, so the two pieces share one gradient and show
            // no seam.
            canvas.FillClipped(Shape::RoundedRect({-70, mid + 18, 140, 60}, 0), torso,
                               Shaded(look.trim, bib.Bounds()));
            for (float side : {-1.0f, 1.0f}) {
                // The strap is drawn before its button, which then covers the strap's lower end.
                canvas.FillClipped(Shape::Line({side * 44, top - 4}, {side * 26, mid - 12}, 12), torso,
                                   Darker(look.trim, 0.1f));
                DrawFlat(canvas, Shape::Circle({side * 24, mid - 10}, 5), kGold, 2);
            }
            DrawFlat(canvas, Shape::RoundedRect({-14, mid - 2, 28, 18}, 4), Darker(look.trim, 0.15f), 3);
            return;
        }
        case ManBuild::Teen: {
            // A hoodie: the front pocket and the hood's strings.
            DrawFlat(canvas, Shape::RoundedRect({-26, bottom - 36, 52, 24}, 10), Darker(look.body, 0.15f),
                     kThin);
            for (float side : {-1.0f, 1.0f}) {
                canvas.Fill(Shape::Line({side * 10, top + 6}, {side * 12, top + 34}, 3), kWhite);
                canvas.Fill(Shape::Circle({side * 12, top + 36}, 3.5f), kWhite);
            }
            return;
        }
        // These two share the general outfit that follows the switch.
        case ManBuild::Child:
        case ManBuild::Hero:
            break;
    }
    // A belt, and on the chest what goes with the gear, measured from the top of the torso.
    canvas.FillClipped(Shape::RoundedRect({-70, bottom - 24, 140, 12}, 3), torso,
                       look.goldTrim ? kGold : look.trim);
    // The torso's top differs between the builds, 0 for Child and -18 for Hero, so the emblems are
    // offset from it: the hero's star is centred at y 33 on the one and 15 on the other.
    switch (look.gear) {
        case Gear::HeroMask:
            DrawFlat(canvas, Shape::Circle({0, top + 32}, 20), kYellow, kThin);
            DrawFlat(canvas, Shape::Polygon(StarPoints({0, top + 33}, 15, 6, 5)), look.accent, 0);
            break;
        case Gear::RobotHead:
            DrawFlat(canvas, Shape::RoundedRect({-24, top + 16, 48, 34}, 8), kScreen, kThin);
            // Three lamps at x -12, 0 and 12, on the middle line of the panel; the middle one
            // takes the accent and the outer two the eye colour.
            for (int i = 0; i < 3; ++i)
                canvas.Fill(Shape::Circle({-12 + i * 12.0f, top + 33}, 5), i == 1 ? look.accent : look.eyes);
            break;
        case Gear::KnightHelm:
        case Gear::SamuraiHelm:
            for (float y : {22.0f, 40.0f})
                canvas.FillClipped(Shape::Line({-70, top + y}, {70, top + y}, 4), torso,
                                   kInk.WithAlpha(0.4f));
            DrawFlat(canvas, Shape::Polygon(StarPoints({0, top + 32}, 12, 5, 4)), look.accent, 3);
            break;
        case Gear::KingCrown:
            // The white strip runs the torso's full height and comes after the belt, so it hides
            // the belt's middle.
            canvas.FillClipped(Shape::RoundedRect({-12, top, 24, bottom - top}, 4), torso, kWhite);
            for (float y : {14.0f, 38.0f, 62.0f}) canvas.Fill(Shape::Ellipse({0, top + y}, {3, 5}), kInk);
            break;
        case Gear::SpaceHelmet:
            DrawFlat(canvas, Shape::RoundedRect({-22, top + 18, 44, 26}, 6), look.trim, kThin);
            canvas.Fill(Shape::Circle({-9, top + 31}, 5), kRed);
            canvas.Fill(Shape::Circle({8, top + 31}, 5), kLime);
            break;
        default:
            for (float y : {22.0f, 44.0f})
                DrawFlat(canvas, Shape::Circle({0, top + y}, 5), look.goldTrim ? kGold : kWhite, 3);
            break;
    }
}

Color ShoeColor(const CreatureLook& look) {
    // Tested before the build, so a masked hero keeps boots in the accent colour whatever the
    // build.
    if (look.gear == Gear::HeroMask) return look.accent;
    switch (look.build) {
        case ManBuild::Runner:
            return kWhite;
        case ManBuild::Builder:
            return kBrown;
        case ManBuild::Teen:
            return look.accent;
        default:
            return kShoe;
    }
}
}  // namespace

// The leg begins 8 above the hip and ends at y 128, so frames with a lower hip get shorter legs.
// The shoe is drawn over its lower end and shifted left, the way the creature faces.
void CreatureDrawing::ManLeg(ArtCanvas& canvas, const CreatureLook& look, float side) {
    const ManFrame& f = FrameOf(look.build);
    const float top = f.hipY - 8, x = side * f.hipX;
    DrawShape(canvas,
              Shape::RoundedRect({x - f.legWidth / 2, top, f.legWidth, 128 - top}, f.legWidth * 0.42f),
              look.trim, kLine);
    // The foot rests on the ground whatever its size.
    const float s = f.footScale;
    // The centre rises as the radius grows, which keeps the sole at y 141. For the builder's scale
    // of 1.35 the centre is 126.15 and the radius 14.85, and together they make 141 again.
    const Vector2 foot{x - 7 * s, 141 - 11 * s};
    DrawShape(canvas, Shape::Ellipse(foot, {21 * s, 11 * s}), ShoeColor(look), kLine);
    if (look.build == ManBuild::Runner)
        canvas.FillClipped(Shape::Line({foot.x - 12, foot.y + 4}, {foot.x + 8, foot.y - 6}, 4),
                           Shape::Ellipse(foot, {21 * s, 11 * s}), look.accent);
    if (look.build == ManBuild::Builder)
        canvas.Fill(Shape::Line({foot.x - 22 * s, foot.y + 6}, {foot.x + 20 * s, foot.y + 6}, 4), kInk);
}

void CreatureDrawing::ManTorso(ArtCanvas& canvas, const CreatureLook& look) {
    const ManFrame& f = FrameOf(look.build);
    // Drawn before the torso so that the torso covers the hood's lower half and only the part
    // above the neckline remains.
    if (look.build == ManBuild::Teen)  // the hood, lying on the back behind the neck
        DrawShape(canvas, Shape::Ellipse({0, f.torsoTop + 2}, {38, 16}), Darker(look.body, 0.12f), kLine);
    const Shape torso = TorsoShape(f);
    DrawShape(canvas, torso, look.body, kLine);
    TorsoFront(canvas, look, f, torso);
    // Centred on the torso's top edge and clipped to it, so just the lower half shows, as a
    // collar. It comes after the front and covers whatever the costume drew there.
    if (look.goldTrim) canvas.FillClipped(Shape::Ellipse({0, f.torsoTop}, {34, 14}), torso, kGold);
}

// A straight sleeve with the hand over its lower end. The palm is centred half a radius below the
// sleeve's end, so the two overlap and no gap shows. The shading spans the heights from shoulder
// to hand, which relies on each frame's hand being below its shoulder.
void CreatureDrawing::ManArm(ArtCanvas& canvas, const CreatureLook& look, float side) {
    const ManFrame& f = FrameOf(look.build);
    const Vector2 shoulder{side * f.shoulderX, f.shoulderY}, hand{side * f.hand.x, f.hand.y};
    canvas.Fill(Shape::Line(shoulder, hand, f.armWidth + 2 * kLine), kInk);
    canvas.Fill(Shape::Line(shoulder, hand, f.armWidth),
                Shaded(look.body, {0, shoulder.y, 1, hand.y - shoulder.y}));
    const Vector2 palm{hand.x, hand.y + f.handRadius / 2};
    // Gloves replace the hand entirely, so a boxer's return comes before the gear and skin colours
    // are considered.
    if (look.build == ManBuild::Boxer) {
        // A boxing glove with its cuff.
        DrawShape(canvas, Shape::RoundedRect({hand.x - 12, hand.y - 8, 24, 12}, 4), kWhite, kThin);
        DrawShape(canvas, Shape::Circle(palm, f.handRadius), look.accent, kLine);
        DrawGloss(canvas, Shape::Circle(palm, f.handRadius), 0.3f);
        return;
    }
    // Metal wins over the work glove: a builder in a knight's helm has silver hands, not yellow
    // ones.
    const bool metal = look.gear == Gear::KnightHelm || look.gear == Gear::RobotHead;
    const bool workGlove = look.build == ManBuild::Builder;
    DrawShape(canvas, Shape::Circle(palm, f.handRadius),
              metal ? kSilver : (workGlove ? kYellow : look.skinTone), kLine);
}

// Draws the head and whatever lies on it beneath the face; it does not call Face. The robot and
// the knight replace the skin, ears and hair, and return early. Any other gear gets ears and a
// skin disc, and then a second switch on the same gear adds hair or a mask.
void CreatureDrawing::ManHead(ArtCanvas& canvas, const CreatureLook& look) {
    const Vector2 h = kHeadCentre;
    switch (look.gear) {
        case Gear::RobotHead: {
            for (float side : {-1.0f, 1.0f})
                DrawShape(canvas, Shape::RoundedRect({side * 62 - 10, -76, 20, 36}, 6), kSilver, kLine);
            // The antenna's foot at y -116 goes 4 below the box's top at -120, and the ear plates
            // extend 10 inside its sides, so the box has to be drawn after them.
            InkLine(canvas, {{0, -116}, {0, -146}}, 5, kSilver);
            DrawShape(canvas, Shape::Circle({0, -150}, 11), look.accent, kThin);
            DrawShape(canvas, Shape::RoundedRect({-62, -120, 124, 116}, 28), look.body, kLine);
            DrawFlat(canvas, Shape::RoundedRect({-48, -94, 96, 70}, 16), kScreen, kThin);
            DrawGloss(canvas, Shape::RoundedRect({-48, -94, 96, 70}, 16), 0.18f);
            return;
        }
        case Gear::KnightHelm: {
            // The plume is a single curve closed by a straight line along its bottom, and the helm
            // drawn next covers its root.
            const Shape plume = Shape::Polygon(CurvePoints({-6, -118}, {40, -170}, {86, -112}, 14));
            DrawShape(canvas, plume, kRed, kThin);
            DrawShape(canvas, Shape::Circle(h, 64), look.body, kLine);
            const Shape slit = Shape::RoundedRect({-48, -70, 96, 26}, 10);
            DrawFlat(canvas, slit, kVisor, kThin);
            canvas.Fill(Shape::Line({0, -116}, {0, -72}, 5), Darker(look.body, 0.25f));
            for (float x : {-44.0f, 44.0f}) canvas.Fill(Shape::Circle({x, -26}, 4), Darker(look.body, 0.35f));
            return;
        }
        default:
            break;
    }
    // The ears are centred on the head's side, so drawing the disc afterwards leaves only their
    // outer halves.
    for (float side : {-1.0f, 1.0f})
        DrawShape(canvas, Shape::Circle({side * 60, -52}, 12), look.skinTone, kLine);
    DrawShape(canvas, HeadShape(), look.skinTone, kLine);
    switch (look.gear) {
        case Gear::NinjaMask:
            // The circle of radius 70 exceeds the clip's 66, so it wraps the entire head in cloth;
            // the second band then uncovers a strip of skin from y -74 to -42 for the eyes.
            HeadBand(canvas, Shape::Circle(h, 70), look.body);
            HeadBand(canvas, Shape::RoundedRect({-70, -74, 140, 32}, 12), look.skinTone);
            break;
        case Gear::HeroMask: {
            HairCap(canvas, look);
            // Being part of this method, the mask lies under a face drawn afterwards, so the eyes
            // appear on top of it.
            const Shape mask = Shape::Polygon(
                {{-66, -68}, {-44, -76}, {0, -70}, {44, -76}, {66, -68}, {52, -46}, {0, -50}, {-52, -46}});
            DrawShape(canvas, mask, look.accent, kThin);
            break;
        }
        case Gear::SpaceHelmet:
        case Gear::Shades:
        case Gear::Headphones:
        case Gear::None:
        case Gear::Headband:
        case Gear::PirateHat:
        case Gear::Cap:
        case Gear::HardHat:
        case Gear::DragonHorns:
            HairCap(canvas, look);
            break;
        case Gear::WizardHat:
        case Gear::KingCrown:
        case Gear::VikingHelm:
        case Gear::SamuraiHelm:
            // Hair for gear that covers the top of the head: a plain band ending at y -70, without
            // the fringe and the tuft of HairCap.
            HeadBand(canvas, Shape::Ellipse({0, -104}, {70, 34}), look.hair);
            break;
        default:
            break;
    }
}

// Draws the gear that goes over the face, such as the shades' lenses and the pirate's eye patch,
// so it belongs after both ManHead and Face. Gear without a case here, the hero's mask among it,
// was finished in ManHead. The look's beard is read only for the wizard's, viking's and king's
// headgear.
void CreatureDrawing::ManHeadFront(ArtCanvas& canvas, const CreatureLook& look) {
    const Vector2 h = kHeadCentre;
    switch (look.gear) {
        case Gear::Headband: {
            HeadBand(canvas, Shape::RoundedRect({-70, -98, 140, 16}, 6), look.accent);
            // One strip is turned by two angles about the knot at (56, -90), which gives two
            // tails. They are on the right, behind a head that faces left.
            for (float turn : {-20.0f, 15.0f})
                DrawShape(canvas, Shape::Polygon(Turned({{56, -92}, {92, -100}, {90, -84}}, {56, -90}, turn)),
                          look.accent, kThin);
            break;
        }
        case Gear::Cap:
            Dome(canvas, look.accent, -86, 64, 42);
            // The brim is centred at x -52 so that it sticks out to the left, in the direction of
            // the face.
            DrawShape(canvas, Shape::Ellipse({-52, -88}, {40, 11}), Darker(look.accent, 0.1f), kThin);
            DrawFlat(canvas, Shape::Circle({0, -128}, 7), Darker(look.accent, 0.2f), 3);
            break;
        case Gear::Shades:
            for (float side : {-1.0f, 1.0f}) {
                const Shape lens = Shape::RoundedRect({side * 24 - 19, -68, 38, 24}, 9);
                DrawFlat(canvas, lens, look.accent, kThin);
                canvas.FillClipped(Shape::Line({side * 24 - 14, -52}, {side * 24 - 2, -66}, 5), lens,
                                   kWhite.WithAlpha(0.6f));
            }
            // The lenses' inner edges are at -5 and 5, so the bridge from -6 to 6 overlaps each by
            // 1 and leaves no gap.
            canvas.Fill(Shape::Line({-6, -62}, {6, -62}, 5), kInk);
            break;
        case Gear::HardHat:
            // Dome, brim, ridge: the brim covers the dome's flat edge, and the ridge is put on
            // last so that its lower end at y -90 lies over the brim's upper edge at -94.
            Dome(canvas, look.accent, -86, 62, 46);
            DrawShape(canvas, Shape::RoundedRect({-76, -94, 152, 14}, 7), look.accent, kThin);
            canvas.Fill(Shape::RoundedRect({-8, -130, 16, 40}, 6), Darker(look.accent, 0.15f));
            break;
        case Gear::Headphones:
            // The band is an arc over the head from 15 to 165 degrees, and the ear cups follow it
            // to cover its ends.
            InkLine(canvas, ArcPoints(h, 68, 15, 165, 16), 12, look.accent);
            for (float side : {-1.0f, 1.0f})
                DrawShape(canvas, Shape::RoundedRect({side * 64 - 13, -80, 26, 46}, 12), look.accent, kLine);
            break;
        case Gear::NinjaMask: {
            // The cloth reaches far beyond the head on the sides and below, so the clipping in
            // HeadBand gives it the shape of the jaw.
            HeadBand(canvas, Shape::Polygon({{-80, -38}, {80, -38}, {80, 20}, {-80, 20}}), look.body);
            HeadBand(canvas, Shape::RoundedRect({-70, -90, 140, 12}, 5), look.accent);
            for (float turn : {-25.0f, 10.0f})
                DrawShape(canvas, Shape::Polygon(Turned({{56, -86}, {96, -96}, {92, -78}}, {56, -84}, turn)),
                          look.accent, kThin);
            break;
        }
        case Gear::SpaceHelmet:
            // The clear fill and the rim are followed by a streak of light at the upper left, from
            // 110 to 160 degrees, and by the collar, which is drawn last of these so that it
            // covers the rim.
            canvas.Fill(Shape::Circle(h, 76), kGlass);
            canvas.Stroke(Shape::Circle(h, 76), kLine, kInk);
            canvas.Fill(Shape::Polyline(ArcPoints(h, 64, 110, 160, 8), 7), kWhite.WithAlpha(0.7f));
            DrawShape(canvas, Shape::RoundedRect({-56, -6, 112, 18}, 9), look.body, kThin);
            InkLine(canvas, {{40, -120}, {54, -150}}, 4, kSilver);
            DrawShape(canvas, Shape::Circle({55, -152}, 8), kRed, kThin);
            break;
        case Gear::WizardHat: {
            // The beard comes first and the hat after it, with the brim following the cone to hide
            // its base.
            if (look.beard) Beard(canvas, look);
            const Shape cone = Shape::Polygon({{-54, -100}, {54, -100}, {30, -150}, {-14, -206}, {-2, -160}});
            DrawShape(canvas, cone, look.accent, kLine);
            DrawShape(canvas, Shape::Ellipse({0, -100}, {82, 16}), look.accent, kLine);
            for (Vector2 star : {Vector2{-10, -140}, Vector2{20, -118}, Vector2{-30, -116}})
                DrawFlat(canvas, Shape::Polygon(StarPoints(star, 10, 4, 5)), kYellow, 2);
            break;
        }
        case Gear::PirateHat: {
            const Shape hat = Shape::Polygon(
                {{-84, -92}, {-44, -118}, {0, -104}, {44, -118}, {84, -92}, {58, -80}, {0, -86}, {-58, -80}});
            DrawShape(canvas, hat, look.accent, kLine);
            canvas.Stroke(hat, 3, kGold);
            DrawFlat(canvas, Shape::Circle({0, -96}, 8), kWhite, 2);
            // The strap precedes the patch so that the patch covers the strap where they meet, on
            // the creature's left-hand side of the picture.
            canvas.Fill(Shape::Line({-60, -82}, {60, -44}, 4), kInk);
            DrawFlat(canvas, Shape::Ellipse({-22, -56}, {15, 13}), look.accent, kThin);
            break;
        }
        case Gear::VikingHelm:
            if (look.beard) Beard(canvas, look);
            // The horns' roots at y -96 are inside the dome's outline, so the dome drawn next
            // hides them and the horns seem to come out from under it. The band then covers the
            // dome's lower edge, with the rivets along its middle at -87.
            Horns(canvas, {-50, -96}, {50, -96}, 44, kHorn);
            Dome(canvas, look.accent, -86, 64, 46);
            DrawShape(canvas, Shape::RoundedRect({-68, -94, 136, 14}, 6), Darker(look.accent, 0.1f), kThin);
            for (float x : {-40.0f, -14.0f, 14.0f, 40.0f}) canvas.Fill(Shape::Circle({x, -87}, 3.5f), kInk);
            break;
        case Gear::SamuraiHelm: {
            // The neck guards go behind the dome, the crest goes in front of it, and the disc
            // covers the point where the crest's two arms meet.
            for (float side : {-1.0f, 1.0f})
                DrawShape(
                    canvas,
                    Shape::Polygon({{side * 52, -92}, {side * 80, -80}, {side * 86, -40}, {side * 62, -48}}),
                    look.trim, kThin);
            Dome(canvas, look.trim, -88, 60, 44);
            const Shape crest =
                Shape::Polygon({{0, -104}, {-58, -160}, {-20, -116}, {0, -124}, {20, -116}, {58, -160}});
            DrawShape(canvas, crest, look.accent, kThin);
            DrawShape(canvas, Shape::Circle({0, -110}, 9), kRed, 3);
            break;
        }
        case Gear::DragonHorns:
            Horns(canvas, {-44, -100}, {44, -100}, 48, Darker(look.accent, 0.1f));
            break;
        case Gear::KingCrown:
            if (look.beard) Beard(canvas, look);
            // The crown stands at y -100 and the fur band spans -108 to -90, so the band has to
            // come second to hide the crown's bottom edge.
            Crown(canvas, {0, -100}, 120, kGold, kRed);
            DrawShape(canvas, Shape::RoundedRect({-64, -108, 128, 18}, 9), kWhite, kThin);
            for (float x : {-44.0f, -14.0f, 16.0f, 46.0f})
                canvas.Fill(Shape::Ellipse({x, -99}, {3, 5}), kInk);
            break;
        default:
            break;
    }
}

// The outline runs down the right side, along the hem and up the left side. The hem's heights of
// 128, 120, 132, 120 and 128 make its waves. The measurements are fixed, so the cape is the same
// for each build.
void CreatureDrawing::Cape(ArtCanvas& canvas, const CreatureLook& look) {
    const Color cape =
        look.gear == Gear::HeroMask ? look.trim : (look.gear == Gear::KingCrown ? kRed : look.accent);
    std::vector<Vector2> points{{-40, 8}, {40, 8}};
    for (Vector2 p : CurvePoints({40, 8}, {70, 70}, {78, 128}, 10)) points.push_back(p);
    points.push_back({40, 120});
    points.push_back({0, 132});
    points.push_back({-40, 120});
    for (Vector2 p : CurvePoints({-78, 128}, {-70, 70}, {-40, 8}, 10)) points.push_back(p);
    DrawShape(canvas, Shape::Polygon(points), cape, kLine);
}

// Draws one wing from its root, with side -1 mirroring it to the left. The outline follows the
// bony leading edge out to the tip and comes back along four scallops to the body.
void CreatureDrawing::Wing(ArtCanvas& canvas, const CreatureLook& look, float side, Vector2 root) {
    const Color membrane = look.family == CreatureFamily::Man ? look.trim : Mix(look.trim, look.accent, 0.5f);
    // Maps the wing's own coordinates, x outwards, to the rig. With side -1 and a root at (10,
    // 20), the joint (40, -70) becomes (-30, -50).
    auto at = [&](float x, float y) { return Vector2{root.x + side * x, root.y + y}; };
    std::vector<Vector2> wing{at(0, 0), at(40, -70), at(120, -100), at(150, -84)};
    for (Vector2 p : CurvePoints(at(150, -84), at(130, -40), at(140, 10), 6)) wing.push_back(p);
    for (Vector2 p : CurvePoints(at(140, 10), at(118, -6), at(100, 16), 6)) wing.push_back(p);
    for (Vector2 p : CurvePoints(at(100, 16), at(80, 0), at(60, 26), 6)) wing.push_back(p);
    for (Vector2 p : CurvePoints(at(60, 26), at(36, 10), at(10, 30), 6)) wing.push_back(p);
    DrawShape(canvas, Shape::Polygon(wing), membrane, kLine);
    // The ribs fan out from the joint to the points between the scallops, whose coordinates are
    // repeated from the outline and have to change with it. The leading edge is stroked
    // afterwards, so it covers the ribs' common start.
    for (Vector2 tip : {at(140, 10), at(100, 16), at(60, 26)})
        canvas.Fill(Shape::Line(at(40, -70), tip, 4), Darker(membrane, 0.3f));
    canvas.Fill(Shape::Polyline({at(0, 0), at(40, -70), at(120, -100), at(150, -84)}, 7),
                look.goldTrim ? kGold : Darker(membrane, 0.35f));
}

void CreatureDrawing::Aura(ArtCanvas& canvas, const CreatureLook& look, Vector2 centre, float radius) {
    DrawGlow(canvas, centre, radius, look.aura);
    // The ring is at 0.72 of the radius and its width is a tenth of it: 72 and 10 for a radius of
    // 100. Its opacity is half the aura's own, so a fainter aura colour fades both the glow and
    // the ring.
    canvas.Stroke(Shape::Circle(centre, radius * 0.72f), radius * 0.1f,
                  look.aura.WithAlpha(look.aura.a * 0.5f));
}

// Only the glow takes the colour; the four-pointed star over it is plain white. Both scale with
// size, the star's inner points lying at 0.22 of it, which keeps its rays thin.
void CreatureDrawing::Sparkle(ArtCanvas& canvas, Vector2 centre, float size, Color color) {
    DrawGlow(canvas, centre, size, color.WithAlpha(0.6f));
    canvas.Fill(Shape::Polygon(StarPoints(centre, size, size * 0.22f, 4)), kWhite);
}

}  // namespace content::art
