/*
 * Builds the window icon by layering three things on a new square image: a gradient plaque, its
 * ink border and the avatar picture of skin 1.
 */
#include "content/art/window_icon.h"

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
}  // namespace

std::shared_ptr<Image> WindowIcon::Make() {
    constexpr auto size = static_cast<float>(kSize);
    auto image = std::make_shared<Image>(kSize, kSize);
    ArtCanvas canvas(*image);
    // Pulled in by half the outline, 3 units, so that the stroke centred on this edge covers 0 to
    // 6 and is not cut off by the image.
    const Shape plaque = Shape::RoundedRect({kOutline / 2, kOutline / 2, size - kOutline, size - kOutline},
                                            kCornerRadius);
    canvas.Fill(plaque, Paint::Linear({0, 0}, kPurple, {0, size}, kViolet));
    canvas.Stroke(plaque, kOutline, kInk);
    // The avatar is drawn at its own size and sampled down once, which keeps its outline crisp.
    const std::shared_ptr<Image> avatar = Avatars::Make(kFirstSkin);
    canvas.DrawImage(*avatar, {kAvatarMargin, kAvatarMargin, size - 2 * kAvatarMargin, size - 2 * kAvatarMargin});
    return image;
}

}  // namespace content::art
