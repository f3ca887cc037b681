#include "content/art/panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/cartoon.h"
#include "content/art/lettering.h"
#include "ui/popups/multiplier_zones.h"

namespace content::art {
namespace {
using namespace cartoon;
using platform::Image;

constexpr float kOutline = 8;
constexpr float kThinOutline = 5;
// Serves as both the shadow's offset and its softness. Popup and Card also hand it to Inset as
// extra bottom space, so a larger drop shortens their panels.
constexpr float kDrop = 10;

// A framed panel: ink outline, a coloured frame of `frame` width, and a lighter inside.
void DrawFramedPanel(ArtCanvas& canvas, Rect box, float corner, float frame, Color frameColor, Color inside,
                     Color insideBottom) {
    // The whole box is painted in the frame's colour first. The frame is simply what stays visible
    // round the inside, which goes on top.
    Style style;
    style.fill = Shaded(frameColor, box);
    style.outline = kInk;
    style.outlineWidth = kOutline;
    style.shadow = kShadow;
    style.shadowOffset = {0, kDrop};
    style.shadowSoftness = kDrop;
    canvas.Draw(Shape::RoundedRect(box, corner), style);
    // The frame's width comes off all four sides. Popup's box {14, 14, 872, 1112} with a frame of
    // 30 gives an inside of {44, 44, 812, 1052}. A frame of half the box's width or more would
    // leave nothing.
    const Rect inner{box.x + frame, box.y + frame, box.width - 2 * frame, box.height - 2 * frame};
    Style insideStyle;
    insideStyle.fill = Paint::Linear({0, inner.y}, inside, {0, inner.y + inner.height}, insideBottom);
    insideStyle.outline = Darker(frameColor, 0.35f);
    insideStyle.outlineWidth = kThinOutline;
    // The inside's corner shrinks by half the frame only, so Popup's 60 becomes 45 and Card's 40
    // becomes 31. It must stay positive, so the corner has to be larger than half the frame.
    canvas.Draw(Shape::RoundedRect(inner, corner - frame / 2), insideStyle);
}

// Leaves `margin` on every side and takes `bottomExtra` off the height alone, which keeps room for
// a shadow below. For Popup, 1150 - 2 * 14 - 10 = 1112, so the box ends at y 1126 with 24 pixels
// free beneath it.
Rect Inset(int width, int height, float margin, float bottomExtra = 0) {
    return {margin, margin, width - 2 * margin, height - 2 * margin - bottomExtra};
}

LetterLook ZoneLetters() {
    LetterLook look;
    look.fill = kWhite;
    look.fillBottom = kCream;
    look.outline = kInk;
    look.strokeWidth = 0.24f;
    look.outlineWidth = 0.12f;
    look.spacing = 0.06f;
    return look;
}

// The multiplier bar's colour for a zone: the higher the multiplier, the warmer.
Color ZoneColor(int multiplier) {
    switch (multiplier) {
        case 5:
            return kMagenta;
        case 4:
            return kOrange;
        case 3:
            return kGreen;
        default:
            return kBlue;
    }
}

// The buttons' faces and the lips below them, in their images' pixels.
constexpr Rect kButtonFace{12, 10, 416, 112};
constexpr Rect kButtonLip{12, 22, 416, 114};
constexpr float kButtonCorner = 40;
constexpr Vector2 kRoundFace{75, 68};
constexpr float kRoundRadius = 60;
constexpr float kRoundLipDrop = 8;
// From the edge of a button's face and lip to the middle of its focus ring: past its outline.
constexpr float kFocusGap = 18;

// A bright band edged in ink within a soft light: it reads on the light panels and on the dark
// field alike, whatever the button's own colour.
void DrawFocusRing(ArtCanvas& canvas, const Shape& ring) {
    canvas.Stroke(ring, 18, Color::Hex(0xFFF6C8, 0.55f));
    canvas.Stroke(ring, 11, kInk);
    canvas.Stroke(ring, 6, kYellow);
}

// Where the lit segment of life `index` sits in the lives bar's image.
Rect LifeSegmentBox(int index) {
    const float centreX = Panels::kLifeBar.width / 2.0f + Panels::LifeSegmentX(index);
    return {centreX - Panels::kLifeSegment.width / 2.0f,
            (Panels::kLifeBar.height - Panels::kLifeSegment.height) / 2.0f,
            static_cast<float>(Panels::kLifeSegment.width), static_cast<float>(Panels::kLifeSegment.height)};
}

// A raised button: a darker lip below the face, then the shaded face with its gloss.
void DrawRaised(ArtCanvas& canvas, const Shape& face, const Shape& lip, Color color) {
    // The lip goes first because the face covers all but its lower rim. Only the lip gets the
    // shadow here, so the two parts read as one solid body. Callers have to place the lip lower
    // than the face, or no rim shows.
    Style lipStyle;
    lipStyle.fill = Darker(color, 0.35f);
    lipStyle.outline = kInk;
    lipStyle.outlineWidth = kThinOutline + 1;
    lipStyle.shadow = kShadow;
    lipStyle.shadowOffset = {0, 6};
    lipStyle.shadowSoftness = 6;
    canvas.Draw(lip, lipStyle);
    DrawShape(canvas, face, color, kThinOutline + 1);
}

void DrawRoundButton(ArtCanvas& canvas, Color color) {
    DrawRaised(canvas, Shape::Circle(kRoundFace, kRoundRadius),
               Shape::Circle(kRoundFace + Vector2{0, kRoundLipDrop}, kRoundRadius), color);
}

}  // namespace

std::shared_ptr<Image> Panels::Popup() {
    // Drawn at half its size and scaled up where it shows: the largest panel, behind every popup,
    // it would otherwise hold 4 MB of texture for a plain frame whose soft edges scale well.
    constexpr float kDrawnScale = 0.5f;
    constexpr int kW = kPopup.width, kH = kPopup.height;
    return DrawnWhenRead(static_cast<int>(kW * kDrawnScale), static_cast<int>(kH * kDrawnScale),
                         [=](ArtCanvas& canvas) {
                             canvas.Scale(kDrawnScale);
                             DrawFramedPanel(canvas, Inset(kW, kH, 14, kDrop), 60, 30, kViolet,
                                             Color::Hex(0xFFF9EE), Color::Hex(0xFFE9C7));
                         });
}

std::shared_ptr<Image> Panels::Header() {
    constexpr int kW = kHeader.width, kH = kHeader.height;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        // Folded ends behind the band.
        for (float side : {-1.0f, 1.0f}) {
            const float cx = kW / 2.0f, edge = cx + side * 385, inner = cx + side * 300;
            const Shape tail =
                Shape::Polygon({{inner, 60}, {edge, 60}, {edge - side * 40, 105}, {edge, 150}, {inner, 150}});
            DrawShape(canvas, tail, Darker(kRed, 0.25f), kOutline);
        }
        const Shape band = Shape::Polygon({{90, 30}, {710, 30}, {735, 128}, {65, 128}});
        DrawShape(canvas, band, kRed, kOutline, kDrop);
    });
}

std::shared_ptr<Image> Panels::Card() {
    constexpr int kW = 440, kH = 620;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        DrawFramedPanel(canvas, Inset(kW, kH, 12, kDrop), 40, 18, kSky, Color::Hex(0xF2FAFF),
                        Color::Hex(0xCFE8FF));
    });
}

std::shared_ptr<Image> Panels::CoinPanel() {
    constexpr int kW = 340, kH = 100;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        const Shape pill = Shape::RoundedRect({44, 16, 286, 68}, 34);
        Style style;
        style.fill = Paint::Linear({0, 16}, Color::Hex(0x3B2F6E, 0.9f), {0, 84}, Color::Hex(0x241B4A, 0.9f));
        style.outline = kInk;
        style.outlineWidth = kThinOutline;
        canvas.Draw(pill, style);
        UiIcons::Draw(canvas, UiIcon::Coin, {50, 50}, 96);
    });
}

std::shared_ptr<Image> Panels::Notice() {
    constexpr int kW = 900, kH = 130;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        Style style;
        style.fill =
            Paint::Linear({0, 10}, Color::Hex(0x3B2F6E, 0.92f), {0, 120}, Color::Hex(0x1E1640, 0.92f));
        style.outline = kInk;
        style.outlineWidth = kThinOutline;
        canvas.Draw(Shape::RoundedRect({10, 10, 880, 110}, 55), style);
        canvas.Stroke(Shape::RoundedRect({22, 22, 856, 86}, 43), 3, kWhite.WithAlpha(0.35f));
    });
}

std::shared_ptr<Image> Panels::Warning() {
    constexpr int kW = 1000, kH = 220;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        const Shape band = Shape::RoundedRect({12, 40, 976, 140}, 24);
        DrawShape(canvas, band, kRed, kOutline, kDrop);
        // Hazard stripes along both edges.
        for (float top : {12.0f, 172.0f}) {
            const Shape strip = Shape::RoundedRect({12, top, 976, 36}, 12);
            canvas.FillOffset(strip, kThinOutline, 0, kInk);
            canvas.Fill(strip, kYellow);
            for (float x = -20; x < kW; x += 56)
                canvas.FillClipped(
                    Shape::Polygon({{x, top + 36}, {x + 26, top}, {x + 52, top}, {x + 26, top + 36}}), strip,
                    kInk);
        }
    });
}

std::shared_ptr<Image> Panels::Rank(RankRow row) {
    constexpr int kW = 960, kH = 118;
    Color color = Color::Hex(0xEDE7FF);
    switch (row) {
        case RankRow::Top1:
            color = kGold;
            break;
        case RankRow::Top2:
            color = kSilver;
            break;
        case RankRow::Top3:
            color = Color::Hex(0xE08A4A);
            break;
        case RankRow::You:
            color = kLime;
            break;
        case RankRow::Default:
            break;
    }
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        const Shape panel = Shape::RoundedRect({8, 8, 944, 96}, 26);
        Style style;
        style.fill = Shaded(color, {8, 8, 944, 96});
        style.outline = kInk;
        style.outlineWidth = kThinOutline;
        style.shadow = kShadow;
        style.shadowOffset = {0, 5};
        style.shadowSoftness = 4;
        canvas.Draw(panel, style);
        DrawGloss(canvas, panel, 0.3f);
        // A badge for the rank number at the left.
        DrawFlat(canvas, Shape::Circle({70, 56}, 38),
                 row == RankRow::Default ? Color::Hex(0xC9BEF0) : Darker(color, 0.15f), 4);
    });
}

std::shared_ptr<Image> Panels::Switch(bool on) {
    constexpr int kW = 260, kH = 120;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        const Shape track = Shape::RoundedRect({14, 16, 232, 88}, 44);
        DrawShape(canvas, track, on ? kGreen : kSteel, kThinOutline + 1, 6);
        const float knobX = on ? 188.0f : 72.0f;
        DrawShape(canvas, Shape::Circle({knobX, 60}, 36), kWhite, kThinOutline);
    });
}

std::shared_ptr<Image> Panels::NameField() {
    constexpr int kW = 620, kH = 110;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        const Shape field = Shape::RoundedRect({10, 10, 600, 90}, 24);
        DrawFlat(canvas, field, kWhite, kThinOutline);
        // A shade under the top edge makes it read as sunken.
        canvas.FillClipped(Shape::RoundedRect({10, 10, 600, 30}, 14), field,
                           Paint::Linear({0, 10}, kInk.WithAlpha(0.18f), {0, 40}, kInk.WithAlpha(0)));
    });
}

std::shared_ptr<Image> Panels::AvatarFrame() {
    constexpr int kSize = 220;
    return DrawnWhenRead(kSize, kSize, [=](ArtCanvas& canvas) {
        const Vector2 c{kSize / 2.0f, kSize / 2.0f};
        canvas.Stroke(Shape::Circle(c, 96), 22 + 2 * kThinOutline, kInk);
        canvas.Stroke(Shape::Circle(c, 96), 22,
                      Paint::Linear({0, 0}, Lighter(kGold, 0.4f), {0, kSize}, Darker(kGold, 0.2f)));
        canvas.Stroke(Shape::Circle(c, 101), 4, kWhite.WithAlpha(0.5f));
    });
}

std::shared_ptr<Image> Panels::TutorialBubble() {
    constexpr int kW = 640, kH = 200;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        Style style;
        style.fill = kWhite;
        style.outline = kInk;
        style.outlineWidth = kThinOutline + 1;
        style.shadow = kShadow;
        style.shadowOffset = {0, 6};
        style.shadowSoftness = 6;
        // The bubble and its tail as one outline: draw the outline of both, then both fills.
        const Shape body = Shape::RoundedRect({14, 12, 612, 140}, 50);
        const Shape tail = Shape::Polygon({{290, 140}, {350, 140}, {320, 188}});
        for (const Shape* s : {&body, &tail}) canvas.FillOffset(*s, style.outlineWidth, 0, kInk);
        for (const Shape* s : {&body, &tail}) canvas.Fill(*s, kWhite);
    });
}

std::shared_ptr<Image> Panels::Dim() {
    constexpr int kSize = 8;
    constexpr float kDimOpacity = 0.6f;
    return DrawnWhenRead(kSize, kSize,
                         [=](ArtCanvas& canvas) { canvas.Clear(Color::Hex(0x0B0620, kDimOpacity)); });
}

std::shared_ptr<Image> Panels::Button(Color color) {
    return DrawnWhenRead(kButton.width, kButton.height, [=](ArtCanvas& canvas) {
        DrawRaised(canvas, Shape::RoundedRect(kButtonFace, kButtonCorner),
                   Shape::RoundedRect(kButtonLip, kButtonCorner), color);
    });
}

std::shared_ptr<Image> Panels::RoundButton(Color color) {
    return DrawnWhenRead(kRoundButton.width, kRoundButton.height,
                         [=](ArtCanvas& canvas) { DrawRoundButton(canvas, color); });
}

std::shared_ptr<Image> Panels::FocusRing() {
    return DrawnWhenRead(
        kButton.width + 2 * kFocusMargin, kButton.height + 2 * kFocusMargin, [=](ArtCanvas& canvas) {
            const float top = kButtonFace.y, bottom = kButtonLip.y + kButtonLip.height;
            DrawFocusRing(
                canvas,
                Shape::RoundedRect({kFocusMargin + kButtonFace.x - kFocusGap, kFocusMargin + top - kFocusGap,
                                    kButtonFace.width + 2 * kFocusGap, bottom - top + 2 * kFocusGap},
                                   kButtonCorner + kFocusGap));
        });
}

std::shared_ptr<Image> Panels::RoundFocusRing() {
    return DrawnWhenRead(
        kRoundButton.width + 2 * kFocusMargin, kRoundButton.height + 2 * kFocusMargin,
        [=](ArtCanvas& canvas) {
            // Round the face and its lip together.
            const Vector2 centre = kRoundFace + Vector2{kFocusMargin, kFocusMargin + kRoundLipDrop / 2};
            DrawFocusRing(canvas, Shape::Circle(centre, kRoundRadius + kRoundLipDrop / 2 + kFocusGap));
        });
}

std::shared_ptr<Image> Panels::RoundButton(Color color, UiIcon icon) {
    return DrawnWhenRead(kRoundButton.width, kRoundButton.height, [=](ArtCanvas& canvas) {
        DrawRoundButton(canvas, color);
        UiIcons::Draw(canvas, icon, {75, 68}, 84);
    });
}

std::shared_ptr<Image> Panels::BarBack(Size size) {
    const int width = size.width, height = size.height;
    return DrawnWhenRead(width, height, [=](ArtCanvas& canvas) {
        const float h = static_cast<float>(height);
        const Shape well = Shape::RoundedRect({4, 4, width - 8.0f, h - 8}, (h - 8) / 2);
        Style style;
        style.fill = Paint::Linear({0, 4}, Color::Hex(0x140E2E), {0, h - 4}, Color::Hex(0x2E2558));
        style.outline = kInk;
        style.outlineWidth = 4;
        canvas.Draw(well, style);
    });
}

std::shared_ptr<Image> Panels::BarFill(Size size, Color color) {
    const int width = size.width, height = size.height;
    return DrawnWhenRead(width, height, [=](ArtCanvas& canvas) {
        const float h = static_cast<float>(height);
        // Inset from the back's edge, so that the back's rim stays visible round the fill.
        const float inset = std::max(8.0f, h * 0.16f);
        const Rect box{inset, inset, width - 2 * inset, h - 2 * inset};
        const Shape fill = Shape::RoundedRect(box, box.height / 2);
        canvas.Fill(fill, Shaded(color, box));
        canvas.FillClipped(Shape::RoundedRect({box.x + box.height * 0.3f, box.y + box.height * 0.12f,
                                               box.width - box.height * 0.6f, box.height * 0.3f},
                                              box.height * 0.15f),
                           fill, kWhite.WithAlpha(0.45f));
    });
}

std::shared_ptr<Image> Panels::LifeBarBack() {
    return DrawnWhenRead(kLifeBar.width, kLifeBar.height, [=](ArtCanvas& canvas) {
        const float w = kLifeBar.width, h = kLifeBar.height;
        Style style;
        style.fill = Paint::Linear({0, 3}, Color::Hex(0x2E2558), {0, h - 3}, Color::Hex(0x140E2E));
        style.outline = kInk;
        style.outlineWidth = 3;
        canvas.Draw(Shape::RoundedRect({3, 3, w - 6, h - 6}, (h - 6) / 2), style);
        for (int i = 0; i < kLifeSegments; ++i) {
            const Rect well = LifeSegmentBox(i);
            canvas.Fill(Shape::RoundedRect(well, well.height / 2), Color::Hex(0x0C0820));
        }
    });
}

std::shared_ptr<Image> Panels::LifeSegment() {
    return DrawnWhenRead(kLifeSegment.width, kLifeSegment.height, [=](ArtCanvas& canvas) {
        const Rect box{1, 1, kLifeSegment.width - 2.0f, kLifeSegment.height - 2.0f};
        const Shape segment = Shape::RoundedRect(box, box.height / 2);
        canvas.Fill(segment, Shaded(kGreen, box));
        canvas.FillClipped(Shape::RoundedRect({box.x + 5, box.y + 3, box.width - 10, box.height * 0.3f}, 3),
                           segment, kWhite.WithAlpha(0.5f));
    });
}

std::shared_ptr<Image> Panels::MultiplierBar() {
    constexpr int kW = kMultiplierBar.width, kH = kMultiplierBar.height;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        const float c = kW / 2.0f;
        const Rect box{6, 20, kW - 12.0f, 96};
        const Shape bar = Shape::RoundedRect(box, 30);
        canvas.FillOffset(bar, kThinOutline + 1, 0, kInk);
        for (const game::ui::MultiplierZone& zone : game::ui::MultiplierZones::kZones) {
            const float from = std::max(zone.from, -c), to = std::min(zone.to, c);
            const Rect area{c + from, box.y, to - from, box.height};
            canvas.FillClipped(Shape::Polygon(Corners(area)), bar, Shaded(ZoneColor(zone.multiplier), box));
            if (from > -c)
                canvas.Fill(Shape::Line({c + from, box.y}, {c + from, box.y + box.height}, 4), kInk);
            const std::string label = "X" + std::to_string(zone.multiplier);
            const float height = zone.multiplier == 5 ? 34.0f : 40.0f;
            Lettering::Draw(canvas, label, {c + (from + to) / 2, box.y + box.height / 2}, height,
                            ZoneLetters());
        }
        DrawGloss(canvas, bar, 0.3f);
    });
}

std::shared_ptr<Image> Panels::MultiplierArrow() {
    constexpr int kW = kMultiplierArrow.width, kH = kMultiplierArrow.height;
    return DrawnWhenRead(kW, kH, [=](ArtCanvas& canvas) {
        const Shape arrow = Shape::Polygon({{10, 10}, {70, 10}, {70, 46}, {40, 92}, {10, 46}});
        DrawShape(canvas, arrow, kYellow, kThinOutline);
    });
}

}  // namespace content::art
