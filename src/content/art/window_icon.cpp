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

std::shared_ptr<Image> WindowIcon::Make(int size) {
    const auto side = static_cast<float>(size);
    const float scale = side / static_cast<float>(kSize);
    const float outline = kOutline * scale, margin = kAvatarMargin * scale;
    auto image = std::make_shared<Image>(size, size);
    ArtCanvas canvas(*image);
    const Shape plaque =
        Shape::RoundedRect({outline / 2, outline / 2, side - outline, side - outline}, kCornerRadius * scale);
    canvas.Fill(plaque, Paint::Linear({0, 0}, kPurple, {0, side}, kViolet));
    canvas.Stroke(plaque, outline, kInk);
    // The avatar is drawn at its own size and sampled down once, which keeps its outline crisp.
    const std::shared_ptr<Image> avatar = Avatars::Make(kFirstSkin);
    canvas.DrawImage(*avatar, {margin, margin, side - 2 * margin, side - 2 * margin});
    return image;
}

}  // namespace content::art
