#include "content/art/flags.h"

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "content/art/cartoon.h"

namespace content::art {
namespace {
using game::save::Country;
using namespace cartoon;

// In pixels. The cloth is inset by one pixel more than this, so the ink grown round it stops just
// short of the image's edge: the cloth starts at 5 and the ink at 1.
constexpr float kOutline = 4;
// The outer radius of the inked corner. The cloth's own radius is this less the outline, 10 - 4 =
// 6, so both curves share a centre and the outline stays equally wide round the bend.
constexpr float kCorner = 10;
// The cloth inside the outline.
constexpr Rect kField{kOutline + 1, kOutline + 1, Flags::kWidth - 2 * (kOutline + 1),
                      Flags::kHeight - 2 * (kOutline + 1)};

constexpr Color kFlagRed = Color::Hex(0xE8243C);
constexpr Color kFlagBlue = Color::Hex(0x1F4FB8);
constexpr Color kFlagNavy = Color::Hex(0x1C2A6B);
constexpr Color kFlagGreen = Color::Hex(0x16A34A);
constexpr Color kFlagYellow = Color::Hex(0xFFD21F);
constexpr Color kFlagOrange = Color::Hex(0xFF8A1F);
constexpr Color kFlagSky = Color::Hex(0x3FA9E8);
constexpr Color kFlagBlack = Color::Hex(0x1E1E24);
constexpr Color kFlagWhite = Color::Hex(0xFFFFFF);

// Holds the canvas by reference, so the canvas must outlive it. Positions are given as fractions
// of the 110 x 70 pixel cloth: At(0.5, 0.5) is pixel (60, 40).
class FlagPainter {
public:
    explicit FlagPainter(ArtCanvas& canvas)
        : canvas_(canvas), cloth_(Shape::RoundedRect(kField, kCorner - kOutline)) {}

    // A part of the cloth, trimmed to the flag's rounded corners.
    void Fill(const Shape& shape, Color color) { canvas_.FillClipped(shape, cloth_, color); }
    // A part trimmed to another part of the cloth that lies inside it.
    void FillWithin(const Shape& shape, const Shape& within, Color color) {
        // The cloth is not applied as a second clip, so a `within` that reached past it would let
        // paint run over the outline.
        canvas_.FillClipped(shape, within, color);
    }
    void Area(float x, float y, float w, float h, Color color) {
        Fill(Shape::Polygon({{X(x), Y(y)}, {X(x + w), Y(y)}, {X(x + w), Y(y + h)}, {X(x), Y(y + h)}}), color);
    }
    // Stripes across (or down) the whole cloth, with relative widths.
    void Rows(std::initializer_list<std::pair<Color, float>> rows) { Bands(rows, false); }
    void Columns(std::initializer_list<std::pair<Color, float>> columns) { Bands(columns, true); }
    // Cloth coordinates: 0..1 across and down.
    static float X(float u) { return kField.x + u * kField.width; }
    static float Y(float v) { return kField.y + v * kField.height; }
    static Vector2 At(float u, float v) { return {X(u), Y(v)}; }
    // Radii are taken from the height alone, because the cloth is wider than it is tall and
    // scaling each direction by its own side would turn circles into ovals. H(0.25) is 17.5 pixels
    // in both directions.
    static float H(float v) { return v * kField.height; }
    const Shape& cloth() const { return cloth_; }

private:
    // Weights count only relative to their sum: 1, 2, 1 add up to 4 and give 0.25, 0.5 and 0.25 of
    // the cloth, or 27.5, 55 and 27.5 pixels across. An empty list draws nothing; otherwise the
    // sum must not be zero, since each weight is divided by it.
    void Bands(std::initializer_list<std::pair<Color, float>> bands, bool vertical) {
        float total = 0;
        for (const auto& band : bands) total += band.second;
        float at = 0;
        for (const auto& [color, weight] : bands) {
            const float size = weight / total;
            if (vertical)
                Area(at, 0, size, 1, color);
            else
                Area(0, at, 1, size, color);
            at += size;
        }
    }

    ArtCanvas& canvas_;
    Shape cloth_;
};

// The inner corners lie at 0.4 of the radius. The turn is about the star's own centre, so it
// changes where the points aim without moving the star.
void Star(FlagPainter& f, Vector2 centre, float radius, Color color, float turn = 0) {
    f.Fill(Shape::Polygon(Turned(StarPoints(centre, radius, radius * 0.4f, 5), centre, turn)), color);
}

// Nothing is cut out: a second disc in the background's colour hides part of the first, so
// `background` must be the colour already lying there. The horns open to the right only while
// `bite` exceeds a fifth of the radius. Turkey's 18.9 pixel disc is covered by one of 15.1 shifted
// by 4.9, which reaches 20.0 to the right and leaves 8.7 of white on the left.
void Crescent(FlagPainter& f, Vector2 centre, float radius, float bite, Color color, Color background) {
    f.Fill(Shape::Circle(centre, radius), color);
    f.Fill(Shape::Circle({centre.x + bite, centre.y}, radius * 0.8f), background);
}

// The maple leaf, `height` from the stem's foot to the top point. Its outline, right half from the top
// point down to the stem, in units of half the leaf's height about its middle (y up); the left half
// mirrors it: the central lobe with its two side teeth, the upper side lobe, the wide lower lobe
// pointing out and up, the small bottom lobe, and the stem.
void MapleLeaf(FlagPainter& f, Vector2 centre, float height, Color color) {
    static constexpr Vector2 kRightHalf[] = {
        {0.00f, 1.00f},  {0.11f, 0.76f},  {0.24f, 0.84f},  {0.18f, 0.36f}, {0.44f, 0.62f},
        {0.50f, 0.50f},  {0.82f, 0.62f},  {0.73f, 0.32f},  {0.92f, 0.24f}, {0.56f, -0.04f},
        {0.63f, -0.20f}, {0.06f, -0.12f}, {0.06f, -0.62f},
    };
    // The table's y points up and the canvas's points down, hence the minus on y below. At a
    // height of 44.8 pixels a unit is 22.4, and the top point (0, 1) lands 22.4 above the centre.
    const float unit = height / 2;
    std::vector<Vector2> outline;
    for (const Vector2& p : kRightHalf) outline.push_back({centre.x + p.x * unit, centre.y - p.y * unit});
    // Walking the table backwards carries on from the stem up the left side, so both halves form
    // one closed loop. The point at x = 0 is its own mirror image and is skipped, or the tip would
    // appear twice: 13 points and 12 mirrored ones make 25.
    for (auto it = std::rbegin(kRightHalf); it != std::rend(kRightHalf); ++it)
        if (it->x != 0) outline.push_back({centre.x - it->x * unit, centre.y - it->y * unit});
    f.Fill(Shape::Polygon(std::move(outline)), color);
}

// Each case covers the whole cloth first and then adds its emblems. There is no default: a value
// without a case leaves the cloth as Make inked it.
void DrawCloth(FlagPainter& f, Country country) {
    switch (country) {
        case Country::VN:
            f.Rows({{kFlagRed, 1}});
            Star(f, FlagPainter::At(0.5f, 0.5f), FlagPainter::H(0.36f), kFlagYellow);
            break;
        case Country::EN:
            f.Rows({{kFlagWhite, 1}});
            f.Area(0.44f, 0, 0.12f, 1, kFlagRed);
            f.Area(0, 0.41f, 1, 0.18f, kFlagRed);
            break;
        case Country::USA: {
            constexpr int kStripes = 13;
            // Even stripes are red, so with an odd count both the top and the bottom one are red:
            // seven red, six white.
            for (int i = 0; i < kStripes; ++i)
                f.Area(0, static_cast<float>(i) / kStripes, 1, 1.0f / kStripes,
                       i % 2 == 0 ? kFlagRed : kFlagWhite);
            // Painted after the stripes to cover the upper seven at the left; its lower edge falls
            // exactly on a stripe's edge. The 5 x 4 dots end at 0.39 across and 0.445 down, within
            // its 0.44 by 0.538, and their radius is in pixels rather than cloth fractions.
            f.Area(0, 0, 0.44f, 7.0f / kStripes, kFlagNavy);
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 5; ++col)
                    f.Fill(Shape::Circle(FlagPainter::At(0.05f + col * 0.085f, 0.07f + row * 0.125f), 1.9f),
                           kFlagWhite);
            break;
        }
        case Country::LUXEMBOURG:
            f.Rows({{kFlagRed, 1}, {kFlagWhite, 1}, {kFlagSky, 1}});
            break;
        case Country::GERMANY:
            f.Rows({{kFlagBlack, 1}, {kFlagRed, 1}, {kFlagYellow, 1}});
            break;
        case Country::COTE:
            f.Columns({{kFlagOrange, 1}, {kFlagWhite, 1}, {kFlagGreen, 1}});
            break;
        case Country::KOREA: {
            f.Rows({{kFlagWhite, 1}});
            const Vector2 c = FlagPainter::At(0.5f, 0.5f);
            const float r = FlagPainter::H(0.25f);
            // The curved divide comes from four layers: a blue disc, a red half over it, then two
            // discs of half the radius that meet at the centre. The red one bulges into the blue
            // half and the blue one into the red half, so both must follow the half disc.
            f.Fill(Shape::Circle(c, r), kFlagBlue);
            f.Fill(Shape::Polygon(ArcPoints(c, r, 0, 180, 16)), kFlagRed);
            f.Fill(Shape::Circle({c.x - r / 2, c.y}, r / 2), kFlagRed);
            f.Fill(Shape::Circle({c.x + r / 2, c.y}, r / 2), kFlagBlue);
            // The four trigrams, as short bars turned towards the centre.
            const Vector2 corners[] = {FlagPainter::At(0.17f, 0.2f), FlagPainter::At(0.83f, 0.2f),
                                       FlagPainter::At(0.17f, 0.8f), FlagPainter::At(0.83f, 0.8f)};
            // Degrees, in the order of `corners`; diagonally opposite corners share a turn.
            const float turns[] = {-34, 34, 34, -34};
            // Each bar is built about the origin, turned there and only then moved to its corner,
            // so the three stay parallel as a group. They are 18 x 3 pixels and 5 apart from
            // middle to middle, which leaves gaps of 2.
            for (int i = 0; i < 4; ++i)
                for (int bar = -1; bar <= 1; ++bar)
                    f.Fill(Shape::Polygon(
                               Turned(Corners({-9, bar * 5.0f - 1.5f, 18, 3}), {}, turns[i], corners[i])),
                           kFlagBlack);
            break;
        }
        case Country::ITALY:
            f.Columns({{kFlagGreen, 1}, {kFlagWhite, 1}, {kFlagRed, 1}});
            break;
        case Country::TURKIYE:
            f.Rows({{kFlagRed, 1}});
            Crescent(f, FlagPainter::At(0.38f, 0.5f), FlagPainter::H(0.27f), FlagPainter::H(0.07f),
                     kFlagWhite, kFlagRed);
            // Must follow the crescent: its red covering disc reaches x = 66.8, while the star's
            // points start from about x = 62 and would be partly painted over.
            Star(f, FlagPainter::At(0.6f, 0.5f), FlagPainter::H(0.13f), kFlagWhite, -18);
            break;
        case Country::FRANCE:
            f.Columns({{kFlagBlue, 1}, {kFlagWhite, 1}, {kFlagRed, 1}});
            break;
        case Country::CANADA:
            f.Columns({{kFlagRed, 1}, {kFlagWhite, 2}, {kFlagRed, 1}});
            // The leaf is about 41 pixels wide at its widest lobes, which fits the 55 pixel white
            // column.
            MapleLeaf(f, FlagPainter::At(0.5f, 0.52f), FlagPainter::H(0.64f), kFlagRed);
            break;
        case Country::BRASIL: {
            f.Rows({{kFlagGreen, 1}});
            f.Fill(Shape::Polygon({FlagPainter::At(0.5f, 0.08f), FlagPainter::At(0.93f, 0.5f),
                                   FlagPainter::At(0.5f, 0.92f), FlagPainter::At(0.07f, 0.5f)}),
                   kFlagYellow);
            const Vector2 c = FlagPainter::At(0.5f, 0.5f);
            const float r = FlagPainter::H(0.25f);
            const Shape globe = Shape::Circle(c, r);
            f.Fill(globe, kFlagNavy);
            // The band is an arc of a wider circle centred below the globe, and stops at its rim.
            const Vector2 bandCentre{c.x - 0.4f * r, c.y + 2 * r};
            // The arc runs well past the globe at both ends, so trimming to the cloth alone would
            // leave white over the yellow. With r = 17.5 its centre is (53, 75) and its radius
            // 35.9, which takes it almost through the globe's centre.
            f.FillWithin(Shape::Polyline(ArcPoints(bandCentre, 2.05f * r, 30, 140, 24), 0.24f * r), globe,
                         kFlagWhite);
            break;
        }
        case Country::CHINA:
            f.Rows({{kFlagRed, 1}});
            Star(f, FlagPainter::At(0.17f, 0.27f), FlagPainter::H(0.16f), kFlagYellow);
            Star(f, FlagPainter::At(0.33f, 0.1f), FlagPainter::H(0.055f), kFlagYellow, 20);
            Star(f, FlagPainter::At(0.4f, 0.2f), FlagPainter::H(0.055f), kFlagYellow, 40);
            Star(f, FlagPainter::At(0.4f, 0.35f), FlagPainter::H(0.055f), kFlagYellow, 0);
            Star(f, FlagPainter::At(0.33f, 0.45f), FlagPainter::H(0.055f), kFlagYellow, 20);
            break;
        case Country::JAPAN:
            f.Rows({{kFlagWhite, 1}});
            f.Fill(Shape::Circle(FlagPainter::At(0.5f, 0.5f), FlagPainter::H(0.3f)), kFlagRed);
            break;
        case Country::PHILIPPINES: {
            // The two rows go down first, so that the white triangle covers their left ends and
            // the yellow sun and stars land on white.
            f.Rows({{kFlagBlue, 1}, {kFlagRed, 1}});
            f.Fill(
                Shape::Polygon({FlagPainter::At(0, 0), FlagPainter::At(0.43f, 0.5f), FlagPainter::At(0, 1)}),
                kFlagWhite);
            const Vector2 sun = FlagPainter::At(0.15f, 0.5f);
            f.Fill(Shape::Polygon(StarPoints(sun, FlagPainter::H(0.14f), FlagPainter::H(0.07f), 8)),
                   kFlagYellow);
            f.Fill(Shape::Circle(sun, FlagPainter::H(0.065f)), kFlagYellow);
            for (Vector2 p :
                 {FlagPainter::At(0.05f, 0.13f), FlagPainter::At(0.05f, 0.87f), FlagPainter::At(0.34f, 0.5f)})
                Star(f, p, FlagPainter::H(0.05f), kFlagYellow);
            break;
        }
        case Country::NGA:
            f.Columns({{kFlagGreen, 1}, {kFlagWhite, 1}, {kFlagGreen, 1}});
            break;
        case Country::ANDO:
            f.Rows({{kFlagRed, 1}, {kFlagWhite, 1}});
            break;
        case Country::MEXICO: {
            f.Columns({{kFlagGreen, 1}, {kFlagWhite, 1}, {kFlagRed, 1}});
            const Vector2 c = FlagPainter::At(0.5f, 0.5f);
            f.Fill(Shape::Polyline(ArcPoints(c, FlagPainter::H(0.17f), 200, 340, 10), 2.5f), kFlagGreen);
            f.Fill(Shape::Ellipse({c.x, c.y - 1}, {FlagPainter::H(0.09f), FlagPainter::H(0.12f)}),
                   Color::Hex(0x8B5A2B));
            break;
        }
        case Country::THAILAN:
            f.Rows({{kFlagRed, 1}, {kFlagWhite, 1}, {kFlagNavy, 2}, {kFlagWhite, 1}, {kFlagRed, 1}});
            break;
        case Country::MALAYSIA: {
            constexpr int kStripes = 14;
            // Here the count is even, so the stripes start red at the top and end white at the
            // bottom.
            for (int i = 0; i < kStripes; ++i)
                f.Area(0, static_cast<float>(i) / kStripes, 1, 1.0f / kStripes,
                       i % 2 == 0 ? kFlagRed : kFlagWhite);
            f.Area(0, 0, 0.5f, 8.0f / kStripes, kFlagNavy);
            // The covering disc has to be navy because the crescent lies wholly on the navy
            // corner. That disc also reaches under the star, so the star is drawn after it.
            Crescent(f, FlagPainter::At(0.19f, 0.29f), FlagPainter::H(0.21f), FlagPainter::H(0.06f),
                     kFlagYellow, kFlagNavy);
            f.Fill(Shape::Polygon(StarPoints(FlagPainter::At(0.34f, 0.29f), FlagPainter::H(0.14f),
                                             FlagPainter::H(0.06f), 14)),
                   kFlagYellow);
            break;
        }
        case Country::GREENLAND: {
            f.Rows({{kFlagWhite, 1}, {kFlagRed, 1}});
            const Vector2 c = FlagPainter::At(0.37f, 0.5f);
            const float r = FlagPainter::H(0.3f);
            // The disc's two halves swap the colours of the rows. Each arc is closed by its
            // straight chord, which lies at half the height, exactly where the rows meet.
            f.Fill(Shape::Polygon(ArcPoints(c, r, 0, 180, 18)), kFlagRed);
            f.Fill(Shape::Polygon(ArcPoints(c, r, 180, 360, 18)), kFlagWhite);
            break;
        }
    }
}

}  // namespace

std::string_view Flags::Name(Country country) { return game::save::kCountryNames.NameOf(country); }

std::shared_ptr<platform::Image> Flags::Make(Country country) {
    return DrawnWhenRead(kWidth, kHeight, [=](ArtCanvas& canvas) {
        FlagPainter painter(canvas);
        canvas.FillOffset(painter.cloth(), kOutline, 0, kInk);
        DrawCloth(painter, country);
        DrawGloss(canvas, painter.cloth(), 0.3f);
    });
}

}  // namespace content::art
