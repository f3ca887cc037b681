#include "platform/services/share_sheet_dialog.h"

#include "platform/input/input.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace platform::services {
namespace {
constexpr Color kBackdrop = Color::Hex(0x000000, 0.6f);
constexpr Color kPanel = Color::Hex(0xF7FAFC);
constexpr Color kInk = Color::Hex(0x1A202C);
constexpr Color kMutedInk = Color::Hex(0x4A5568);
constexpr Color kFailureInk = Color::Hex(0xC53030);
constexpr Color kPictureFrame = Color::Hex(0xCBD5E0);
constexpr Color kTargetButton = Color::Hex(0x2B6CB0);
constexpr Color kUsedTarget = Color::Hex(0xA0AEC0);
constexpr Color kCloseButton = Color::Hex(0xCBD5E0);
// On a 1920-pixel-high screen.
constexpr float kTitleSize = 76, kBodySize = 50, kStatusSize = 40, kButtonSize = 46;
// The picture spans 0.55 ± 0.21 of the height, 0.34 to 0.76, which leaves it clear of the text at
// 0.84 and the status at 0.29.
constexpr float kPictureHeight = 0.42f, kPictureCentreY = 0.55f;  // of the screen's height
constexpr float kFramePixels = 6;
constexpr float kTextMargin = 0.1f;  // of the screen's width, on each side of a status line
}  // namespace

// Update and Render both take this rectangle, so the drawn button and its hit area cannot drift
// apart. It ends at 0.1 + 0.46 = 0.56 of the width, short of Close at 0.6.
Rect ShareSheetDialog::SaveButtonRect() { return ScreenRect(0.1f, 0.105f, 0.46f, 0.065f); }

Rect ShareSheetDialog::CloseButtonRect() { return ScreenRect(0.6f, 0.105f, 0.3f, 0.065f); }

void ShareSheetDialog::Update() {
    // Keeps onClosed to a single call should Update run again after closing.
    if (closed_) return;
    // After a failed save saved() is still false, so the player can try again; after a good one
    // the button does nothing more.
    if (!saved() && PressedIn(SaveButtonRect())) return Save();
    if (PressedIn(CloseButtonRect()) || Input::GetKeyDown(Key::Escape)) Close();
}

void ShareSheetDialog::Save() {
    // Calling an empty std::function would throw, so a missing saveCopy becomes an ordinary failed
    // result. A retry replaces the earlier result.
    copy_ = saveCopy ? saveCopy() : PictureCopy{{}, "nowhere to save"};
    if (copy_->ok()) {
        LogInfo("share: a copy was saved as {}", copy_->file.string());
        status_ = "Saved in your pictures as";
    } else {
        LogError("share: the copy was not saved ({})", copy_->error);
        status_ = "Could not save a copy";
    }
}

void ShareSheetDialog::Close() {
    closed_ = true;
    // Only the last attempt counts: closing without saving, or after a retry that worked, reports
    // false. The handler runs before the object is given up for destruction.
    if (onClosed) onClosed(copy_.has_value() && !copy_->ok());
    GameObject::Destroy(&gameObject());
}

void ShareSheetDialog::Render(Painter& painter) {
    const Vector2 size = painter.screenSize();
    painter.FillRect({0, 0, size.x, size.y}, kBackdrop);
    painter.FillRect(ScreenRect(0.05f, 0.07f, 0.9f, 0.87f), kPanel);
    painter.DrawText(subject, ScreenPoint(0.5f, 0.885f), {TextSize(kTitleSize), kInk, TextAlign::Center, true});
    painter.DrawText(text, ScreenPoint(0.5f, 0.84f), {TextSize(kBodySize), kMutedInk});
    RenderPicture(painter);
    RenderStatus(painter);
    painter.FillRect(SaveButtonRect(), saved() ? kUsedTarget : kTargetButton);
    painter.DrawText(saved() ? "Saved" : "Save to Pictures", SaveButtonRect().Center(),
                     {TextSize(kButtonSize), Color::White(), TextAlign::Center, true});
    painter.FillRect(CloseButtonRect(), kCloseButton);
    painter.DrawText("Close", CloseButtonRect().Center(), {TextSize(kButtonSize), kInk, TextAlign::Center, true});
}

void ShareSheetDialog::RenderPicture(Painter& painter) const {
    if (!picture) return;
    const Vector2 screen = painter.screenSize();
    const Rect pixels = picture->pixelRect();
    const float height = kPictureHeight * screen.y;
    // Width follows from the fixed height and the picture's proportions: 600 by 800 pixels shown
    // 400 high comes out 300 wide. A region without height gets width 0 instead of a division by
    // zero.
    const float width = pixels.height > 0 ? height * pixels.width / pixels.height : 0;
    const Rect shown{(screen.x - width) / 2, kPictureCentreY * screen.y - height / 2, width, height};
    // Painted first and 6 pixels larger on each side, so the sprite leaves just a border of it
    // showing.
    painter.FillRect({shown.x - kFramePixels, shown.y - kFramePixels, shown.width + 2 * kFramePixels,
                      shown.height + 2 * kFramePixels},
                     kPictureFrame);
    painter.DrawSprite(*picture, shown, Color::White());
}

void ShareSheetDialog::RenderStatus(Painter& painter) const {
    const bool failed = copy_.has_value() && !copy_->ok();
    painter.DrawText(status_, ScreenPoint(0.5f, 0.29f), {TextSize(kBodySize), failed ? kFailureInk : kInk});
    if (!copy_) return;
    // The folder and the file on lines of their own, each made smaller until it fits.
    const float room = painter.screenSize().x * (1 - 2 * kTextMargin);
    auto fitted = [&](const std::string& line, float y) {
        float pixelSize = TextSize(kStatusSize);
        const float width = painter.MeasureText(line, pixelSize).x;
        if (width > room) pixelSize *= room / width;
        painter.DrawText(line, ScreenPoint(0.5f, y), {pixelSize, kMutedInk});
    };
    if (copy_->ok()) {
        fitted(copy_->file.parent_path().string() + "/", 0.255f);
        fitted(copy_->file.filename().string(), 0.225f);
    } else {
        fitted(copy_->error, 0.255f);
    }
}

}  // namespace platform::services
