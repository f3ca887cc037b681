#include "content/art/ui_icons.h"

#include <utility>

#include "content/art/cartoon.h"
#include "content/art/lettering.h"

namespace content::art {
namespace {
using namespace cartoon;

constexpr float kDesign = 128;
constexpr float kOutline = 5;
constexpr float kDrop = 4;
// The red stroke across a switched-off symbol.
constexpr Color kOff = kRed;

LetterLook IconLetters(Color fill) {
    LetterLook look;
    look.fill = fill;
    look.fillBottom = Darker(fill, 0.1f);
    look.outline = kInk;
    look.strokeWidth = 0.24f;
    look.outlineWidth = 0.11f;
    look.spacing = 0.08f;
    return look;
}

// White symbols with an ink outline, for round buttons.
void DrawSymbol(ArtCanvas& canvas, const Shape& shape) {
    DrawFlat(canvas, shape, kWhite, kOutline);
}

// Lays a wider ink line under the coloured one, leaving kOutline of ink on either side: a width of
// 12 gets ink 22 wide. The second shape takes the points over, so the ink has to be built first.
void DrawSymbolLine(ArtCanvas& canvas, std::vector<Vector2> points, float width, Color color = kWhite) {
    canvas.Fill(Shape::Polyline(points, width + 2 * kOutline), kInk);
    canvas.Fill(Shape::Polyline(std::move(points), width), color);
}

void DrawOffStroke(ArtCanvas& canvas) {
    DrawSymbolLine(canvas, {{24, 104}, {104, 24}}, 12, kOff);
}

void DrawCoin(ArtCanvas& canvas) {
    DrawShape(canvas, Shape::Circle({64, 64}, 52), kGold, kOutline, kDrop);
    canvas.Stroke(Shape::Circle({64, 64}, 38), 5, Darker(kGold, 0.25f));
    DrawFlat(canvas, Shape::Polygon(StarPoints({64, 66}, 26, 11, 5)), Lighter(kGold, 0.45f), 0);
    canvas.Stroke(Shape::Polygon(StarPoints({64, 66}, 26, 11, 5)), 3, Darker(kGold, 0.3f));
}

void DrawExp(ArtCanvas& canvas) {
    const Shape star = Shape::Polygon(StarPoints({64, 66}, 58, 30, 5));
    DrawShape(canvas, star, kCyan, kOutline, kDrop);
    Lettering::Draw(canvas, "XP", {64, 72}, 26, IconLetters(kWhite));
}

void DrawAd(ArtCanvas& canvas) {
    const Shape screen = Shape::RoundedRect({10, 26, 108, 78}, 16);
    DrawShape(canvas, screen, kMagenta, kOutline, kDrop);
    Lettering::Draw(canvas, "AD", {46, 65}, 30, IconLetters(kWhite));
    DrawFlat(canvas, Shape::Polygon({{82, 46}, {106, 65}, {82, 84}}), kYellow, 4);
}

// A round little monster, for the wave warning.
void DrawBlob(ArtCanvas& canvas, Vector2 c, float r, Color color) {
    DrawShape(canvas, Shape::Circle(c, r), color, kOutline);
    for (float side : {-1.0f, 1.0f}) {
        canvas.Fill(Shape::Circle({c.x + side * r * 0.36f, c.y - r * 0.15f}, r * 0.24f), kWhite);
        // Pupils sit a little lower and nearer the middle than the whites, which makes the blob
        // squint: at r = 30 the whites are 10.8 from the centre line and the pupils 9.6.
        canvas.Fill(Shape::Circle({c.x + side * r * 0.32f, c.y - r * 0.12f}, r * 0.12f), kInk);
    }
    canvas.Fill(Shape::Polyline(ArcPoints({c.x, c.y + r * 0.2f}, r * 0.35f, 200, 340, 8), 4), kInk);
}

void DrawWave(ArtCanvas& canvas) {
    DrawBlob(canvas, {30, 74}, 24, kPurple);
    DrawBlob(canvas, {98, 74}, 24, kOrange);
    // Drawn last and larger, so it stands in front: it spans x 34 to 94 and overlaps its
    // neighbours, which end at 54 and begin at 74, by 20 units.
    DrawBlob(canvas, {64, 60}, 30, kRed);
}

void DrawBoss(ArtCanvas& canvas) {
    // Horns go first because the face has to hide their roots: the inner corner at (86, 42) is
    // about 37 units from the face's centre, inside its radius of 46.
    for (float side : {-1.0f, 1.0f}) {
        const Shape horn = Shape::Polygon({{64 + side * 22, 42}, {64 + side * 56, 6}, {64 + side * 44, 52}});
        DrawShape(canvas, horn, kCream, 4);
    }
    const Shape face = Shape::Circle({64, 72}, 46);
    DrawShape(canvas, face, Darker(kRed, 0.1f), kOutline, kDrop);
    for (float side : {-1.0f, 1.0f}) {
        // Slanted angry eyes.
        const Shape eye = Shape::Polygon({{64 + side * 8, 64}, {64 + side * 34, 52}, {64 + side * 30, 72}});
        DrawFlat(canvas, eye, kYellow, 3);
    }
    const Shape mouth = Shape::RoundedRect({40, 86, 48, 18}, 6);
    DrawFlat(canvas, mouth, kInk, 0);
    for (int i = 0; i < 4; ++i) {
        // The teeth start at x 44, 55, 66 and 77, are 9 wide and hang from the mouth's top edge;
        // the last ends at 86, within the mouth's 40 to 88.
        const float x = 44 + i * 11.0f;
        canvas.Fill(Shape::Polygon({{x, 86}, {x + 9, 86}, {x + 4.5f, 96}}), kWhite);
    }
}

void DrawHeart(ArtCanvas& canvas) {
    DrawShape(canvas, Heart({64, 66}, 108), kRed, kOutline, kDrop);
}

void DrawLifeBackup(ArtCanvas& canvas) {
    DrawShape(canvas, Heart({58, 62}, 100), kPink, kOutline, kDrop);
    DrawShape(canvas, Shape::Circle({94, 94}, 24), kGreen, kOutline);
    canvas.Fill(Shape::RoundedRect({90, 80, 8, 28}, 3), kWhite);
    canvas.Fill(Shape::RoundedRect({80, 90, 28, 8}, 3), kWhite);
}

void DrawCombo(ArtCanvas& canvas) {
    // Builds the outline scaled about (64, 120), the foot of the flame, so that both flames stand
    // on the same spot. At 0.55 the tip at (76, 6) moves to (70.6, 57.3) while the foot stays put.
    auto flame = [](float scale) {
        std::vector<Vector2> points;
        auto add = [&](const std::vector<Vector2>& curve) {
            for (Vector2 p : curve) points.push_back({64 + (p.x - 64) * scale, 120 - (120 - p.y) * scale});
        };
        // A curve starts where the one before it ended, and the last returns to the first point;
        // if an end moves, its neighbour has to move with it.
        add(CurvePoints({64, 120}, {16, 118}, {26, 70}, 10));
        add(CurvePoints({26, 70}, {34, 50}, {44, 44}, 6));
        add(CurvePoints({44, 44}, {46, 66}, {56, 70}, 6));
        add(CurvePoints({56, 70}, {48, 30}, {76, 6}, 10));
        add(CurvePoints({76, 6}, {78, 40}, {98, 56}, 8));
        add(CurvePoints({98, 56}, {116, 78}, {106, 100}, 8));
        add(CurvePoints({106, 100}, {96, 120}, {64, 120}, 8));
        return points;
    };
    DrawShape(canvas, Shape::Polygon(flame(1)), kOrange, kOutline, kDrop);
    DrawFlat(canvas, Shape::Polygon(flame(0.55f)), kYellow, 0);
}

void DrawTrophy(ArtCanvas& canvas) {
    // Both ink rings come before the gold ones, and the handles before the cup, which then covers
    // their inner parts. Gold 6 wide over ink 14 wide leaves 4 of ink on either side.
    for (float side : {-1.0f, 1.0f}) canvas.Stroke(Shape::Circle({64 + side * 36, 44}, 16), 14, kInk);
    for (float side : {-1.0f, 1.0f}) canvas.Stroke(Shape::Circle({64 + side * 36, 44}, 16), 6, kGold);
    std::vector<Vector2> cup{{28, 18}, {100, 18}};
    for (Vector2 p : CurvePoints({100, 18}, {100, 78}, {64, 82}, 10)) cup.push_back(p);
    for (Vector2 p : CurvePoints({64, 82}, {28, 78}, {28, 18}, 10)) cup.push_back(p);
    DrawShape(canvas, Shape::Polygon(cup), kGold, kOutline, kDrop);
    DrawShape(canvas, Shape::RoundedRect({56, 80, 16, 18}, 3), kGold, 4);
    DrawShape(canvas, Shape::RoundedRect({34, 96, 60, 18}, 6), kGold, kOutline);
    DrawFlat(canvas, Shape::Polygon(StarPoints({64, 46}, 16, 7, 5)), Lighter(kGold, 0.5f), 0);
}

void DrawSettings(ArtCanvas& canvas) {
    std::vector<Vector2> gear;
    constexpr int kTeeth = 8;
    for (Vector2 p : StarPoints({64, 64}, 52, 40, kTeeth)) gear.push_back(p);
    // Squared teeth: each tip of the star becomes a short flat edge.
    std::vector<Vector2> squared;
    for (std::size_t i = 0; i < gear.size(); ++i) {
        // Adding the size before subtracting keeps the index from passing below zero: with 16
        // points, i = 0 looks back to 15, and i = 15 looks ahead to 0.
        const Vector2 prev = gear[(i + gear.size() - 1) % gear.size()], next = gear[(i + 1) % gear.size()];
        if (i % 2 == 0) {
            // Even points are the tips. A tip gives way to two points 30% of the way towards its
            // neighbours, while the valleys between the teeth are kept as they are.
            squared.push_back(gear[i] + (prev - gear[i]) * 0.3f);
            squared.push_back(gear[i] + (next - gear[i]) * 0.3f);
        } else {
            squared.push_back(gear[i]);
        }
    }
    DrawSymbol(canvas, Shape::Polygon(squared));
    // The hub is painted over the gear, not cut out of it, so it keeps this colour whatever lies
    // behind the icon.
    DrawFlat(canvas, Shape::Circle({64, 64}, 17), kSky, kOutline);
}

void DrawPlay(ArtCanvas& canvas) {
    // The corners average to x = (42 + 106 + 42) / 3 = 63.3, which balances the triangle on a
    // round button although its box is centred on 74.
    DrawSymbol(canvas, Shape::Polygon({{42, 24}, {106, 64}, {42, 104}}));
}

void DrawPause(ArtCanvas& canvas) {
    DrawSymbol(canvas, Shape::RoundedRect({32, 24, 24, 80}, 8));
    DrawSymbol(canvas, Shape::RoundedRect({72, 24, 24, 80}, 8));
}

void DrawClose(ArtCanvas& canvas) {
    // Both outlines before both fills, so that the cross reads as one shape.
    for (auto [from, to] :
         {std::pair{Vector2{32, 32}, Vector2{96, 96}}, std::pair{Vector2{96, 32}, Vector2{32, 96}}})
        canvas.Fill(Shape::Line(from, to, 20 + 2 * kOutline), kInk);
    for (auto [from, to] :
         {std::pair{Vector2{32, 32}, Vector2{96, 96}}, std::pair{Vector2{96, 32}, Vector2{32, 96}}})
        canvas.Fill(Shape::Line(from, to, 20), kWhite);
}

void DrawShare(ArtCanvas& canvas) {
    const Vector2 a{92, 30}, b{36, 64}, c{92, 98};
    // Ink for the lines and dots goes down before the white; otherwise a dot's ink would cut
    // across the white line running into it.
    canvas.Fill(Shape::Polyline({a, b, c}, 10 + 2 * kOutline), kInk);
    for (Vector2 p : {a, b, c}) canvas.Fill(Shape::Circle(p, 18 + kOutline), kInk);
    canvas.Fill(Shape::Polyline({a, b, c}, 10), kWhite);
    for (Vector2 p : {a, b, c}) canvas.Fill(Shape::Circle(p, 18), kWhite);
}

void DrawHome(ArtCanvas& canvas) {
    DrawSymbol(canvas,
               Shape::Polygon({{64, 14}, {116, 60}, {100, 60}, {100, 110}, {28, 110}, {28, 60}, {12, 60}}));
    DrawFlat(canvas, Shape::RoundedRect({52, 74, 24, 36}, 4), kSky, 4);
}

void DrawSpeaker(ArtCanvas& canvas) {
    DrawSymbol(canvas, Shape::Polygon({{14, 50}, {36, 50}, {64, 24}, {64, 104}, {36, 78}, {14, 78}}));
}

void DrawSound(ArtCanvas& canvas, bool on) {
    DrawSpeaker(canvas);
    if (on) {
        // With their ink the waves are 19 wide, so at radii 22 and 42 they fill 12.5 to 31.5 and
        // 32.5 to 51.5 and just miss each other.
        DrawSymbolLine(canvas, ArcPoints({66, 64}, 22, -45, 45, 9), 9);
        DrawSymbolLine(canvas, ArcPoints({66, 64}, 42, -45, 45, 11), 9);
    } else {
        DrawOffStroke(canvas);
    }
}

void DrawMusic(ArtCanvas& canvas, bool on) {
    // One line forms both stems and the beam. The note heads come after it and cover its ends at
    // (50, 96) and (100, 84).
    DrawSymbolLine(canvas, {{50, 96}, {50, 24}, {100, 14}, {100, 84}}, 10);
    DrawSymbol(canvas, Shape::Ellipse({38, 96}, {18, 14}));
    DrawSymbol(canvas, Shape::Ellipse({88, 86}, {18, 14}));
    if (!on) DrawOffStroke(canvas);
}

void DrawVibrate(ArtCanvas& canvas, bool on) {
    DrawSymbol(canvas, Shape::RoundedRect({42, 14, 44, 100}, 10));
    DrawFlat(canvas, Shape::RoundedRect({50, 26, 28, 68}, 4), kSky, 0);
    if (on) {
        for (float side : {-1.0f, 1.0f}) {
            const float x = 64 + side * 36;
            DrawSymbolLine(canvas, {{x, 40}, {x + side * 8, 52}, {x, 64}, {x + side * 8, 76}, {x, 88}}, 6);
        }
    } else {
        DrawOffStroke(canvas);
    }
}

void DrawArrow(ArtCanvas& canvas, bool left) {
    canvas.Save();
    if (left) {
        // Moving by the full width and mirroring maps x to 128 - x, so the tip at 112 lands on 16;
        // mirroring alone would send it to -112, off the square. Save and Restore keep the flip
        // from reaching later drawing.
        canvas.Translate({kDesign, 0});
        canvas.MirrorX();
    }
    DrawSymbol(canvas,
               Shape::Polygon({{20, 48}, {66, 48}, {66, 20}, {112, 64}, {66, 108}, {66, 80}, {20, 80}}));
    canvas.Restore();
}

}  // namespace

// The switch has no default: an icon without a case gets no picture, so a new UiIcon needs a case
// here as well as its drawing function.
void UiIcons::Draw(ArtCanvas& canvas, UiIcon icon, Vector2 centre, float size) {
    const DesignSpace space(canvas, centre, size, kDesign);
    switch (icon) {
        case UiIcon::Coin:
            DrawCoin(canvas);
            break;
        case UiIcon::Exp:
            DrawExp(canvas);
            break;
        case UiIcon::Ad:
            DrawAd(canvas);
            break;
        case UiIcon::Wave:
            DrawWave(canvas);
            break;
        case UiIcon::Boss:
            DrawBoss(canvas);
            break;
        case UiIcon::Heart:
            DrawHeart(canvas);
            break;
        case UiIcon::LifeBackup:
            DrawLifeBackup(canvas);
            break;
        case UiIcon::Combo:
            DrawCombo(canvas);
            break;
        case UiIcon::Trophy:
            DrawTrophy(canvas);
            break;
        case UiIcon::Settings:
            DrawSettings(canvas);
            break;
        case UiIcon::Play:
            DrawPlay(canvas);
            break;
        case UiIcon::Pause:
            DrawPause(canvas);
            break;
        case UiIcon::Close:
            DrawClose(canvas);
            break;
        case UiIcon::Share:
            DrawShare(canvas);
            break;
        case UiIcon::Home:
            DrawHome(canvas);
            break;
        case UiIcon::SoundOn:
            DrawSound(canvas, true);
            break;
        case UiIcon::SoundOff:
            DrawSound(canvas, false);
            break;
        case UiIcon::MusicOn:
            DrawMusic(canvas, true);
            break;
        case UiIcon::MusicOff:
            DrawMusic(canvas, false);
            break;
        case UiIcon::VibrateOn:
            DrawVibrate(canvas, true);
            break;
        case UiIcon::VibrateOff:
            DrawVibrate(canvas, false);
            break;
        case UiIcon::ArrowLeft:
            DrawArrow(canvas, true);
            break;
        case UiIcon::ArrowRight:
            DrawArrow(canvas, false);
            break;
    }
}

std::shared_ptr<platform::Image> UiIcons::Make(UiIcon icon) {
    return DrawnWhenRead(kIconSize, kIconSize, [=](ArtCanvas& canvas) {
        Draw(canvas, icon, {kIconSize / 2.0f, kIconSize / 2.0f}, kIconSize);
    });
}

}  // namespace content::art
