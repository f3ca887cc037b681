#include "content/art/logo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/cartoon.h"
#include "content/art/creature_skeleton.h"
#include "content/art/lettering.h"
#include "content/preparation/made_once.h"

namespace content::art {
namespace {
using namespace cartoon;
using platform::Image;
using platform::Painter;
using platform::SkeletonPose;
using platform::Sprite;

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// With words centred at 148 and 300, the capitals span 84 to 212 and 236 to 364, inside the
// plaque's 62 to 388.
constexpr float kLetterHeight = 128;
constexpr float kLetterDrop = 10;  // the dark copy under each letter
constexpr float kPlaqueTurn = -3;
constexpr Rect kPlaque{40, 62, 780, 326};
constexpr Vector2 kMascot{752, 84};
constexpr float kMascotSize = 190;
constexpr int kMascotSkin = 1;

struct Word {
    std::string_view text;
    float centreY;
    Color top, bottom;
};
constexpr Word kWords[] = {{"LEVEL", 148, Color::Hex(0xFFEB6B), Color::Hex(0xFF9A2E)},
                           {"EATER", 300, Color::Hex(0xC8FF7A), Color::Hex(0x2FC05A)}};

// One picture of the logo, drawn in the logo's own 860 x 420 space.
struct Piece {
    // PoseOf chooses a piece's movement by its kind.
    enum class Kind { Plaque, Letter, Mascot };
    Kind kind;
    int index = 0;  // the letter's place in the logo
    std::function<void(ArtCanvas&)> draw;
};

LetterLook LookOf(const Word& word) {
    LetterLook look;
    look.fill = word.top;
    look.fillBottom = word.bottom;
    look.outline = kInk;
    look.strokeWidth = 0.25f;
    look.outlineWidth = 0.085f;
    look.spacing = 0.1f;
    return look;
}

// The order of the list is the order of painting, for the still image and the sprites alike: the
// plaque lies under the letters and the mascot over everything.
std::vector<Piece> Pieces() {
    std::vector<Piece> pieces;
    pieces.push_back(
        {Piece::Kind::Plaque, 0, [](ArtCanvas& c) {
             const Vector2 centre = kPlaque.Center();
             Style style;
             style.fill = Paint::Linear({0, kPlaque.y}, kPurple, {0, kPlaque.y + kPlaque.height}, kViolet);
             style.outline = kInk;
             style.outlineWidth = 10;
             style.shadow = kShadow;
             style.shadowOffset = {0, 14};
             style.shadowSoftness = 14;
             // The plaque is drawn about the origin so that it turns round its own middle. The
             // canvas must be restored afterwards, since MakeImage goes on to draw the other
             // pieces on it.
             c.Save();
             c.Translate(centre);
             c.Rotate(kPlaqueTurn);
             const Shape plaque = Shape::RoundedRect(
                 {-kPlaque.width / 2, -kPlaque.height / 2, kPlaque.width, kPlaque.height}, 70);
             c.Draw(plaque, style);
             c.Stroke(Shape::RoundedRect({-kPlaque.width / 2 + 16, -kPlaque.height / 2 + 16,
                                          kPlaque.width - 32, kPlaque.height - 32},
                                         56),
                      5, kWhite.WithAlpha(0.35f));
             DrawGloss(c, plaque, 0.25f);
             c.Restore();
         }});
    // Runs on across both words, so LEVEL takes 0 to 4 and EATER 5 to 9, and the animations sweep
    // through them as one row.
    int index = 0;
    for (const Word& word : kWords) {
        const LetterLook look = LookOf(word);
        const float width = Lettering::Width(word.text, kLetterHeight, look);
        for (std::size_t i = 0; i < word.text.size(); ++i) {
            const std::string letter(1, word.text[i]);
            // The width up to and including this letter gives its right edge, and half its own
            // width leads back to its middle; this keeps the spacing of the whole word. For a word
            // 600 wide, starting at 430 - 300 = 130, a prefix of 250 ending in a letter of 100
            // puts the centre at 130 + 250 - 50 = 330.
            const float before = Lettering::Width(word.text.substr(0, i + 1), kLetterHeight, look);
            const float own = Lettering::Width(letter, kLetterHeight, look);
            const Vector2 centre{Logo::kWidth / 2.0f - width / 2 + before - own / 2, word.centreY};
            pieces.push_back(
                {Piece::Kind::Letter, index++, [letter, centre, look](ArtCanvas& c) {
                     // The copy keeps the letter's stroke and outline, so it has the same
                     // silhouette, and it goes first so that only its lower edge shows. It belongs
                     // to the letter's piece and moves with it.
                     LetterLook drop = look;
                     drop.fill = drop.fillBottom = kInk;
                     Lettering::Draw(c, letter, {centre.x, centre.y + kLetterDrop}, kLetterHeight, drop);
                     Lettering::Draw(c, letter, centre, kLetterHeight, look);
                 }});
        }
    }
    pieces.push_back(
        {Piece::Kind::Mascot, 0, [](ArtCanvas& c) {
             CreatureSkeleton::DrawPortrait(
                 c, kMascotSkin,
                 {kMascot.x - kMascotSize / 2, kMascot.y - kMascotSize / 2, kMascotSize, kMascotSize});
         }});
    return pieces;
}

struct PieceSprite {
    Piece piece;
    std::shared_ptr<Sprite> sprite;
    Vector2 centre, size;  // logo units
};

// Eases from 0 to 1, shooting past the end and settling back: 0.5 already gives about 1.09. Input
// is clamped, so a piece whose start is still ahead gets 0 and one that has finished stays at 1.
float OutBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    t = std::clamp(t, 0.0f, 1.0f) - 1;
    return 1 + t * t * ((kOvershoot + 1) * t + kOvershoot);
}

// Where a piece is and how it looks at `time` into `animation`: an offset (logo units),
// a scale, a turn and an opacity.
struct PiecePose {
    Vector2 offset;
    float scale = 1, turn = 0, alpha = 1;
};

// An animation name other than the two handled here leaves each piece at rest.
PiecePose PoseOf(const Piece& piece, const std::string& animation, float time) {
    PiecePose pose;
    if (animation == "logo_1") {
        switch (piece.kind) {
            case Piece::Kind::Plaque:
                pose.scale = OutBack(time / 0.28f);
                break;
            case Piece::Kind::Letter: {
                // Letters start 0.045 seconds apart and take 0.28 each: the first moves from 0.12
                // to 0.40, the last, index 9, from 0.525 to 0.805.
                const float q = std::clamp((time - 0.12f - piece.index * 0.045f) / 0.28f, 0.0f, 1.0f);
                // Logo y points down, so the letter drops in from 180 units above, dips a little
                // below its place on the overshoot and comes back. It is fully opaque after a
                // third of the fall.
                pose.offset = {0, -(1 - OutBack(q)) * 180};
                pose.alpha = std::clamp(q * 3, 0.0f, 1.0f);
                break;
            }
            case Piece::Kind::Mascot:
                pose.scale = OutBack((time - 0.55f) / 0.25f);
                break;
        }
    } else if (animation == "idle") {
        // The movements repeat after a whole phase, so the idle loop joins up without a jump.
        const float phase = time / Logo::kIdleSeconds;
        switch (piece.kind) {
            case Piece::Kind::Plaque:
                pose.turn = 1.2f * std::sin(kTau * phase);
                break;
            case Piece::Kind::Letter:
                // Each letter trails the one before by 0.08 of a cycle, which sends a wave along
                // both words.
                pose.offset = {0, -8 * std::sin(kTau * (phase - piece.index * 0.08f))};
                break;
            case Piece::Kind::Mascot:
                // The absolute value gives two hops per cycle and never sinks below the resting
                // place; the turn keeps its sign, so the hops lean opposite ways.
                pose.offset = {0, -8 * std::abs(std::sin(kTau * phase))};
                pose.turn = 6 * std::sin(kTau * phase);
                break;
        }
    }
    return pose;
}

}  // namespace

std::shared_ptr<Image> Logo::MakeImage() {
    return DrawnWhenRead(kWidth, kHeight, [=](ArtCanvas& canvas) {
        for (const Piece& piece : Pieces()) piece.draw(canvas);
    });
}

std::shared_ptr<platform::SkeletonData> Logo::MakeData() {
    // Each piece is cut out of a drawing of the whole logo, so where it sits is known only once it
    // is drawn: at the first frame that shows the logo, or ahead of it.
    using PieceSprites = std::vector<PieceSprite>;
    auto sprites = std::make_shared<preparation::MadeOnce<PieceSprites>>([](platform::StopToken) {
        auto cut = std::make_shared<PieceSprites>();
        for (Piece& piece : Pieces()) {
            Image scratch(kWidth, kHeight);
            ArtCanvas canvas(scratch);
            piece.draw(canvas);
            const Rect box = OpaqueBounds(scratch);
            if (box.width <= 0) continue;
            cut->push_back({std::move(piece),
                            std::make_shared<Sprite>(Crop(scratch, box)),
                            box.Center(),
                            {box.width, box.height}});
        }
        return cut;
    });
    auto draw = [sprites](Painter& painter, const SkeletonPose& pose, Rect rect) {
        if (rect.width < 1 || rect.height < 1) return;
        const float kx = rect.width / kWidth, ky = rect.height / kHeight;
        for (const PieceSprite& s : *sprites->Get()) {
            const PiecePose p = PoseOf(s.piece, pose.animation, pose.time);
            if (p.scale <= 0 || p.alpha <= 0) continue;
            const Vector2 at = s.centre + p.offset;
            const Vector2 size{s.size.x * p.scale * kx, s.size.y * p.scale * ky};
            const Vector2 screen{rect.x + at.x * kx, rect.y + rect.height - at.y * ky};
            painter.DrawSprite(*s.sprite, {screen.x - size.x / 2, screen.y - size.y / 2, size.x, size.y},
                               pose.color.WithAlpha(pose.color.a * p.alpha), p.turn);
        }
    };
    return std::make_shared<platform::SkeletonData>(
        std::set<std::string>{"default"},
        std::map<std::string, float>{{"logo_1", kIntroSeconds}, {"idle", kIdleSeconds}}, std::move(draw),
        kWorldSize,
        platform::SkeletonData::Preparation{[sprites] { sprites->Get(); },
                                            [sprites] { return sprites->IsMade(); }});
}

}  // namespace content::art
