#include "platform/services/rewarded_video_overlay.h"

#include <fmt/format.h>
#include <cmath>
#include <string>

#include "platform/input/input.h"
#include "platform/core/object.h"
#include "platform/time/time.h"

namespace platform::services {
namespace {
// Opaque, as a phone's advertisement is: nothing of the game shows through behind the words.
constexpr Color kBackdrop = Color::Hex(0x101018);
constexpr Color kPanel = Color::Hex(0x2B6CB0);
constexpr Color kBand = Color::Hex(0xF6AD55);
constexpr Color kInk = Color::Hex(0x10213A);  // outlines the words over the band
constexpr Color kPill = Color::Hex(0x10213A, 0.85f);
constexpr Color kNoRewardPill = Color::Hex(0xB83232);
constexpr Color kCloseFill = Color::Hex(0x000000, 0.6f);
constexpr float kBandSpeed = 0.35f;  // screen widths per second
// Sizes on a 1920-pixel-high screen; the title leaves a tenth of the panel free on each side.
constexpr float kTitleSize = 80, kBodySize = 56, kCountdownSize = 56, kCloseSize = 72;
constexpr float kOutlineWidth = 5;

TextStyle Outlined(float atFullHeight, bool bold) {
    TextStyle style{ServiceOverlay::TextSize(atFullHeight), Color::White(), TextAlign::Center, bold};
    style.outlineColor = kInk;
    style.outlineWidth = ServiceOverlay::TextSize(kOutlineWidth);
    return style;
}

void DrawOutlined(Painter& painter, const std::string& text, Vector2 at, const TextStyle& style) {
    painter.DrawTextOutline(text, at, style);
    painter.DrawText(text, at, style);
}
}  // namespace

Rect RewardedVideoOverlay::CloseButtonRect() {
    return ScreenRect(0.86f, 0.92f, 0.11f, 0.06f);
}

void RewardedVideoOverlay::Update() {
    if (finished_) return;
    if (closedEarly_) {
        noticeLeft_ -= Time::unscaledDeltaTime();
        if (noticeLeft_ <= 0) Finish(false);
        return;
    }
    if (paused_) return;
    if (PressedIn(CloseButtonRect()) || Input::GetKeyDown(Key::Escape)) {
        closedEarly_ = true;
        return;
    }
    const float delta = Time::unscaledDeltaTime();
    playedSeconds_ += delta;
    remaining_ -= delta;
    if (remaining_ <= 0) {
        remaining_ = 0;
        Finish(true);
    }
}

void RewardedVideoOverlay::Finish(bool watched) {
    finished_ = true;
    if (onFinished) onFinished(watched);
    GameObject::Destroy(&gameObject());
}

void RewardedVideoOverlay::Render(Painter& painter) {
    const Vector2 size = painter.screenSize();
    painter.FillRect({0, 0, size.x, size.y}, kBackdrop);
    const Rect panel = ScreenRect(0.08f, 0.3f, 0.84f, 0.4f);
    painter.FillRect(panel, kPanel);
    // A band sweeping across the panel, so that it visibly plays; it stops when closed.
    const float phase = std::fmod(playedSeconds_ * kBandSpeed, 1.0f);
    painter.FillRect({panel.x + phase * panel.width * 0.8f, panel.y, panel.width * 0.2f, panel.height},
                     kBand);
    DrawOutlined(painter, closedEarly_ ? "Closed early" : "Rewarded video", ScreenPoint(0.5f, 0.62f),
                 Outlined(kTitleSize, true));
    DrawOutlined(painter, "House ad: Level Eater", ScreenPoint(0.5f, 0.5f), Outlined(kBodySize, false));

    // The countdown, or the word that no reward comes, on a pill inside the panel.
    const Rect pill = ScreenRect(0.2f, 0.335f, 0.6f, 0.05f);
    painter.FillRect(pill, closedEarly_ ? kNoRewardPill : kPill);
    const std::string line = closedEarly_ ? std::string("No reward")
                                          : fmt::format("Reward in {}", static_cast<int>(std::ceil(remaining_)));
    painter.DrawText(line, pill.Center(), {TextSize(kCountdownSize), Color::White(), TextAlign::Center, true});
    if (closedEarly_) return;
    const Rect close = CloseButtonRect();
    painter.FillRect(close, kCloseFill);
    painter.DrawText("X", close.Center(), {TextSize(kCloseSize), Color::White(), TextAlign::Center, true});
}

}  // namespace platform::services
