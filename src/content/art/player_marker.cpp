#include "content/art/player_marker.h"

#include "content/art/art_canvas.h"
#include "content/art/cartoon.h"

namespace content::art {
namespace {
using namespace cartoon;

constexpr float kCentre = PlayerMarker::kSide / 2.0f;
// The creature's box is 180 pixels high round the image's centre: its feet stand at its bottom.
constexpr float kFeet = kCentre + 90;
constexpr Vector2 kRingCentre{kCentre, kFeet - 6};
constexpr Vector2 kRingRadii{94, 28};
constexpr Vector2 kBody{kCentre, kCentre + 4};
constexpr float kGlowRadius = 78, kGlowSoftness = 44;
}  // namespace

std::shared_ptr<platform::Image> PlayerMarker::Make() {
    return DrawnWhenRead(kSide, kSide, [=](ArtCanvas& canvas) {
        // The glow, even behind the body and fading out just beyond its outline, so that it shows as a
        // light round the creature's own shape; a faint shade round it lets it show on pale fields too.
        canvas.FillOffset(Shape::Circle(kBody, kGlowRadius), 12, kGlowSoftness, kInk.WithAlpha(0.22f));
        canvas.FillOffset(Shape::Circle(kBody, kGlowRadius), 0, kGlowSoftness, kColor.WithAlpha(0.6f));
        // The ring on the ground, round the feet.
        const Shape ring = Shape::Ellipse(kRingCentre, kRingRadii);
        canvas.Fill(ring, kColor.WithAlpha(0.5f));
        canvas.Stroke(ring, 13, kInk.WithAlpha(0.9f));
        canvas.Stroke(ring, 6, kColor);
    });
}

}  // namespace content::art
