#include "platform/services/rating_dialog.h"

#include "platform/input/input.h"
#include "platform/core/object.h"

namespace platform::services {
namespace {
constexpr Color kBackdrop = Color::Hex(0x000000, 0.6f);
constexpr Color kPanel = Color::Hex(0xF7FAFC);
constexpr Color kInk = Color::Hex(0x1A202C);
constexpr Color kStar = Color::Hex(0xECC94B);
constexpr Color kButton = Color::Hex(0xCBD5E0);
constexpr int kStars = RatingDialog::kStars;
constexpr float kStarWidth = 0.12f, kStarGap = 0.02f;
// Centres the row: five stars and four gaps take 5 * 0.12 + 4 * 0.02 = 0.68 of the width, so it
// starts at 0.5 - 0.34 = 0.16 and ends at 0.84.
constexpr float kStarsLeft = 0.5f - (kStars * kStarWidth + (kStars - 1) * kStarGap) / 2;
constexpr float kTitleSize = 80, kBodySize = 56;  // on a 1920-pixel-high screen
}  // namespace

Rect RatingDialog::StarRect(int star) {
    return ScreenRect(kStarsLeft + static_cast<float>(star - 1) * (kStarWidth + kStarGap), 0.47f, kStarWidth,
                      0.06f);
}

Rect RatingDialog::NotNowRect() {
    return ScreenRect(0.3f, 0.37f, 0.4f, 0.05f);
}

void RatingDialog::Update() {
    if (closed_) return;
    for (int star = 1; star <= kStars; ++star)
        if (PressedIn(StarRect(star))) return Close(star);
    if (PressedIn(NotNowRect()) || Input::GetKeyDown(Key::Escape)) Close(0);
}

void RatingDialog::Close(int stars) {
    // Set before the callback so that no later Update can report a second answer; the object is
    // given up for destruction only after the callback has returned.
    closed_ = true;
    if (onClosed) onClosed(stars);
    GameObject::Destroy(&gameObject());
}

void RatingDialog::Render(Painter& painter) {
    const Vector2 size = painter.screenSize();
    painter.FillRect({0, 0, size.x, size.y}, kBackdrop);
    painter.FillRect(ScreenRect(0.1f, 0.33f, 0.8f, 0.34f), kPanel);
    painter.DrawText("Enjoying Level Eater?", ScreenPoint(0.5f, 0.62f),
                     {TextSize(kTitleSize), kInk, TextAlign::Center, true});
    painter.DrawText("Tap a star to rate it", ScreenPoint(0.5f, 0.56f), {TextSize(kBodySize), kInk});
    for (int star = 1; star <= kStars; ++star) painter.FillRect(StarRect(star), kStar, 45.0f);
    painter.FillRect(NotNowRect(), kButton);
    painter.DrawText("Not now", NotNowRect().Center(), {TextSize(kBodySize), kInk});
}

}  // namespace platform::services
