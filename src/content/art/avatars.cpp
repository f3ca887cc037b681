#include "content/art/avatars.h"

#include <array>

#include "content/art/art_canvas.h"
#include "content/art/cartoon.h"
#include "content/art/creature_skeleton.h"

namespace content::art {
namespace {
using namespace cartoon;
using platform::Image;

// The badge's colour by rank: every six skins the creature climbs a rank.
constexpr int kSkinsPerRank = 6;
constexpr std::array<Color, 5> kRankColors{kSky, kGreen, kOrange, kPurple, kRed};
constexpr float kRadius = 88;
constexpr float kRing = 8;

// `image`'s opacity kept only where `mask` is opaque.
void Mask(Image& image, const Image& mask) {
    // `mask` is read at `image`'s coordinates, so it must be at least as large. Opacities
    // multiply, which keeps the circle's soft edge.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            Color c = Image::Unpack(image.At(x, y));
            c.a *= Image::Unpack(mask.At(x, y)).a;
            image.At(x, y) = Image::Pack(c);
        }
}

}  // namespace

std::shared_ptr<Image> Avatars::Make(int skin, int size) {
    const Vector2 centre{kSize / 2.0f, kSize / 2.0f};
    const Color rank = kRankColors[static_cast<std::size_t>((skin - 1) / kSkinsPerRank) % kRankColors.size()];
    // Drawn in units of kSize, scaled to the pixels asked for.
    const float scale = static_cast<float>(size) / kSize;
    return DrawnWhenRead(size, size, [=](ArtCanvas& canvas) {
        canvas.Scale(scale);
        canvas.Fill(Shape::Circle(centre, kRadius + kRing), kInk);
        canvas.Fill(Shape::Circle(centre, kRadius), Paint::Radial({centre.x, centre.y - 30}, kRadius * 1.3f,
                                                                  Lighter(rank, 0.55f), Darker(rank, 0.2f)));

        Image portrait(size, size);
        ArtCanvas portraitCanvas(portrait);
        portraitCanvas.Scale(scale);
        CreatureSkeleton::DrawPortrait(
            portraitCanvas, skin, {centre.x - kRadius, centre.y - kRadius + 6, 2 * kRadius, 2 * kRadius});
        Image mask(size, size);
        ArtCanvas maskCanvas(mask);
        maskCanvas.Scale(scale);
        maskCanvas.Fill(Shape::Circle(centre, kRadius), Color::White());
        Mask(portrait, mask);
        canvas.DrawImage(portrait, {0, 0, static_cast<float>(kSize), static_cast<float>(kSize)});

        canvas.Stroke(Shape::Circle(centre, kRadius + kRing / 2), kRing - 2,
                      Paint::Linear({0, 0}, Lighter(kGold, 0.4f), {0, kSize}, Darker(kGold, 0.2f)));
        DrawGloss(canvas, Shape::Circle(centre, kRadius), 0.25f);
    });
}

}  // namespace content::art
