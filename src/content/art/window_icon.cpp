#include "content/art/window_icon.h"

#include <algorithm>
#include <cmath>

#include "content/art/art_canvas.h"
#include "content/art/avatars.h"
#include "content/art/cartoon.h"

namespace content::art {
namespace {
using platform::Image;
using namespace cartoon;

constexpr int kFirstSkin = 1;
constexpr float kCornerRadius = 30;
constexpr float kOutline = 6;
constexpr float kAvatarMargin = 10;
// The avatar's badge within the maskable icon's safe circle, with a little room to spare.
constexpr float kMaskableAvatarShare = 0.92f;

Paint PlaqueGradient(float side) {
    return Paint::Linear({0, 0}, kPurple, {0, side}, kViolet);
}

// The avatar over `box` (pixels), drawn at least at its own size and sampled down once, which
// keeps its outline crisp.
void DrawAvatar(ArtCanvas& canvas, Rect box) {
    const int pixels = std::max(Avatars::kSize, static_cast<int>(std::ceil(box.width)));
    canvas.DrawImage(*Avatars::Make(kFirstSkin, pixels), box);
}
}  // namespace

std::shared_ptr<Image> WindowIcon::Make(int size) {
    const auto side = static_cast<float>(size);
    const float scale = side / static_cast<float>(kSize);
    const float outline = kOutline * scale, margin = kAvatarMargin * scale;
    auto image = std::make_shared<Image>(size, size);
    ArtCanvas canvas(*image);
    const Shape plaque =
        Shape::RoundedRect({outline / 2, outline / 2, side - outline, side - outline}, kCornerRadius * scale);
    canvas.Fill(plaque, PlaqueGradient(side));
    canvas.Stroke(plaque, outline, kInk);
    DrawAvatar(canvas, {margin, margin, side - 2 * margin, side - 2 * margin});
    return image;
}

std::shared_ptr<Image> WindowIcon::MakeMaskable(int size) {
    const auto side = static_cast<float>(size);
    auto image = std::make_shared<Image>(size, size);
    ArtCanvas canvas(*image);
    canvas.Fill(Shape::Polygon({{0, 0}, {side, 0}, {side, side}, {0, side}}), PlaqueGradient(side));
    const float avatar = side * kMaskableSafeDiameter * kMaskableAvatarShare;
    DrawAvatar(canvas, {(side - avatar) / 2, (side - avatar) / 2, avatar, avatar});
    return image;
}

}  // namespace content::art
