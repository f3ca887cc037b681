#include "content/art/booster_icons.h"

#include "content/art/cartoon.h"
#include "content/art/lettering.h"

namespace content::art {
namespace {
using namespace cartoon;

// Every booster is designed on a 200-unit square.
constexpr float kDesign = 200;
constexpr float kOutline = 7;
constexpr float kDrop = 6;

LetterLook BadgeLetters() {
    LetterLook look;
    look.fill = kWhite;
    look.fillBottom = kCream;
    look.outline = kInk;
    look.strokeWidth = 0.26f;
    look.outlineWidth = 0.12f;
    look.spacing = 0.1f;
    return look;
}

// A ribbon across the bottom with a short word on it.
void DrawRibbon(ArtCanvas& canvas, std::string_view word, Color color, float y) {
    // A trapezoid from y - 18 to y + 16, wider at the bottom. The word sits at y - 1, the middle
    // of that height. With y = 160 the ribbon covers 142 to 176, so drawings that carry one keep
    // their main detail above 142.
    DrawShape(canvas, Shape::Polygon({{22, y - 18}, {178, y - 18}, {190, y + 16}, {10, y + 16}}), color, 6,
              4);
    Lettering::Draw(canvas, word, {100, y - 1}, 24, BadgeLetters());
}

void DrawLife(ArtCanvas& canvas) {
    const Shape heart = Heart({100, 104}, 168);
    DrawShape(canvas, heart, kRed, kOutline, kDrop);
    // A plus on the heart: it gives a life back.
    canvas.Fill(Shape::RoundedRect({88, 70, 24, 68}, 8), kInk);
    // Both dark bars go down before either white one. Finishing one bar at a time would draw the
    // second bar's dark edge across the first one's white. The white bars are 4 units smaller on
    // each side.
    canvas.Fill(Shape::RoundedRect({66, 92, 68, 24}, 8), kInk);
    canvas.Fill(Shape::RoundedRect({92, 74, 16, 60}, 6), kWhite);
    canvas.Fill(Shape::RoundedRect({70, 96, 60, 16}, 6), kWhite);
}

void DrawShield(ArtCanvas& canvas) {
    // Builds the outline in one round: the three top points, the right side down to the tip, then
    // the left side back up. A larger `inset` pulls every point inwards, so one recipe gives both
    // the silver rim (0) and the blue field (16), whose tip rises from 184 to 163.2.
    auto shieldPoints = [](float inset) {
        std::vector<Vector2> points{
            {30 + inset, 40 + inset * 0.6f}, {100, 22 + inset}, {170 - inset, 40 + inset * 0.6f}};
        for (Vector2 p :
             CurvePoints({170 - inset, 40 + inset}, {172 - inset, 140}, {100, 184 - inset * 1.3f}, 16))
            points.push_back(p);
        for (Vector2 p :
             CurvePoints({100, 184 - inset * 1.3f}, {28 + inset, 140}, {30 + inset, 40 + inset}, 16))
            points.push_back(p);
        return points;
    };
    DrawShape(canvas, Shape::Polygon(shieldPoints(0)), kSilver, kOutline, kDrop);
    DrawShape(canvas, Shape::Polygon(shieldPoints(16)), kBlue, 4);
    DrawFlat(canvas, Shape::Polygon(StarPoints({100, 98}, 40, 17, 5)), kYellow, 4);
}

void DrawExp(ArtCanvas& canvas) {
    const Shape gem = Shape::Polygon(RegularPolygon({100, 92}, 80, 6, 30));
    DrawShape(canvas, gem, kLime, kOutline, kDrop);
    DrawFlat(canvas, Shape::Polygon(RegularPolygon({100, 92}, 50, 6, 30)), Lighter(kLime, 0.3f), 0);
    // An arrow going up: experience rises.
    const Shape arrow =
        Shape::Polygon({{100, 42}, {138, 86}, {114, 86}, {114, 128}, {86, 128}, {86, 86}, {62, 86}});
    DrawFlat(canvas, arrow, kWhite, 5);
    // Drawn last to cover the gem's lower end; the arrow's shaft stops at 128, clear of the
    // ribbon.
    DrawRibbon(canvas, "XP", kViolet, 160);
}

void DrawBoom(ArtCanvas& canvas) {
    DrawGlow(canvas, {150, 40}, 40, kYellow.WithAlpha(0.8f));
    // The fuse, then the cap and the bomb over its root.
    canvas.Fill(Shape::Polyline(CurvePoints({122, 66}, {132, 32}, {150, 40}, 10), 13), kInk);
    // The same curve again, 6 wide over 13, leaves a dark edge of 3.5 units on each side of the
    // fuse.
    canvas.Fill(Shape::Polyline(CurvePoints({122, 66}, {132, 32}, {150, 40}, 10), 6), kCream);
    canvas.Save();
    // The cap is described around the origin, so it is moved into place first and then turned
    // about its own middle. Without the Save and Restore pair the bomb would be moved and tilted
    // too.
    canvas.Translate({118, 70});
    canvas.Rotate(-35);
    DrawShape(canvas, Shape::RoundedRect({-20, -14, 40, 28}, 6), kSteel, 5);
    canvas.Restore();
    // The cap's middle lies about 53 units from the bomb's, inside the radius of 64, so the body
    // hides the cap's lower part and the two look joined.
    DrawShape(canvas, Shape::Circle({92, 116}, 64), kCharcoal, kOutline, kDrop);
    DrawGloss(canvas, Shape::Circle({92, 116}, 64), 0.55f);
    // The spark shares the centre (150, 40) with the glow and the fuse's end; move all of them
    // together.
    DrawFlat(canvas, Shape::Polygon(StarPoints({150, 40}, 24, 10, 6)), kOrange, 3);
    DrawFlat(canvas, Shape::Polygon(StarPoints({150, 40}, 12, 6, 6)), kYellow, 0);
}

void DrawMaxLevel(ArtCanvas& canvas) {
    DrawGlow(canvas, {100, 92}, 80, kYellow.WithAlpha(0.35f));
    const Shape crown =
        Shape::Polygon({{32, 128}, {26, 56}, {66, 92}, {100, 36}, {134, 92}, {174, 56}, {168, 128}});
    DrawShape(canvas, crown, kGold, kOutline, kDrop);
    for (Vector2 tip : {Vector2{26, 54}, Vector2{100, 32}, Vector2{174, 54}})
        DrawShape(canvas, Shape::Circle(tip, 11), kGold, 5);
    DrawFlat(canvas, Shape::Circle({100, 108}, 12), kRed, 4);
    DrawFlat(canvas, Shape::Circle({62, 112}, 9), kCyan, 4);
    DrawFlat(canvas, Shape::Circle({138, 112}, 9), kGreen, 4);
    DrawRibbon(canvas, "MAX", kRed, 160);
}

void DrawChest(ArtCanvas& canvas) {
    // Coins spilling from under the lid.
    for (Vector2 c : {Vector2{64, 74}, Vector2{100, 66}, Vector2{136, 74}}) {
        DrawShape(canvas, Shape::Circle(c, 20), kGold, 5);
        canvas.Stroke(Shape::Circle(c, 12), 3, Darker(kGold, 0.2f));
    }
    DrawShape(canvas, Shape::RoundedRect({26, 96, 148, 80}, 12), kBrown, kOutline, kDrop);
    // The lid spans y 76 to 116. It overlaps the top 20 units of the body and hides the lower part
    // of the coins, which reach down to 94, so they seem to spill out.
    DrawShape(canvas, Shape::RoundedRect({22, 76, 156, 40}, 14), Lighter(kBrown, 0.1f), kOutline);
    // The straps run over lid and body alike, so they must follow both. Their middles, 54 and 146,
    // mirror each other about x = 100.
    for (float x : {46.0f, 138.0f}) DrawShape(canvas, Shape::RoundedRect({x, 78, 16, 96}, 4), kGold, 4);
    DrawShape(canvas, Shape::RoundedRect({84, 104, 32, 40}, 8), kGold, 5);
    canvas.Fill(Shape::Circle({100, 118}, 5), kInk);
    canvas.Fill(Shape::Line({100, 118}, {100, 132}, 5), kInk);
}

}  // namespace

void BoosterIcons::Draw(ArtCanvas& canvas, game::rules::BoosterType type, Vector2 centre, float size) {
    // The helpers draw in 0 to 200 coordinates, so this mapping has to stay in force until the
    // switch is done; keep it a named local.
    const DesignSpace space(canvas, centre, size, kDesign);
    // There is no default case: a type without its own case draws nothing, just like None.
    switch (type) {
        case game::rules::BoosterType::LifeBooster:
            DrawLife(canvas);
            break;
        case game::rules::BoosterType::ShieldBooster:
            DrawShield(canvas);
            break;
        case game::rules::BoosterType::ExpBooster:
            DrawExp(canvas);
            break;
        case game::rules::BoosterType::Boom:
            DrawBoom(canvas);
            break;
        case game::rules::BoosterType::MaxLevelBooster:
            DrawMaxLevel(canvas);
            break;
        case game::rules::BoosterType::Chest:
            DrawChest(canvas);
            break;
        case game::rules::BoosterType::None:
            break;
    }
}

std::shared_ptr<platform::Image> BoosterIcons::Make(game::rules::BoosterType type) {
    return DrawnWhenRead(kIconSize, kIconSize, [=](ArtCanvas& canvas) {
        Draw(canvas, type, {kIconSize / 2.0f, kIconSize / 2.0f}, kIconSize);
    });
}

}  // namespace content::art
