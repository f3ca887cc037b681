#include "platform/services/rewarded_video_overlay.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/object.h"
#include "platform/time.h"

namespace platform::services {
namespace {
constexpr Color kBackdrop = Color::Hex(0x101018, 0.96f);
constexpr Color kPanel = Color::Hex(0x2B6CB0);
constexpr Color kBand = Color::Hex(0xF6AD55);
constexpr Color kCloseFill = Color::Hex(0x000000, 0.6f);
constexpr float kBandSpeed = 0.35f;                                // screen widths per second
constexpr float kTitleSize = 96, kBodySize = 60, kCloseSize = 72;  // on a 1920-pixel-high screen
}  // namespace

Rect RewardedVideoOverlay::CloseButtonRect() {
    return ScreenRect(0.86f, 0.92f, 0.11f, 0.06f);
}

void RewardedVideoOverlay::Update() {
    if (finished_ || paused_) return;
    if (PressedIn(CloseButtonRect())) {
        Finish(false);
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
    // A band sweeping across the panel, so that it visibly plays.
    const float phase = std::fmod(playedSeconds_ * kBandSpeed, 1.0f);
    painter.FillRect({panel.x + phase * panel.width * 0.8f, panel.y, panel.width * 0.2f, panel.height},
                     kBand);
    painter.DrawText("Rewarded video", ScreenPoint(0.5f, 0.62f),
                     {TextSize(kTitleSize), Color::White(), TextAlign::Center, true});
    painter.DrawText("House ad: Level Eater", ScreenPoint(0.5f, 0.5f), {TextSize(kBodySize), Color::White()});
    const int seconds = static_cast<int>(std::ceil(remaining_));
    painter.DrawText(fmt::format("Reward in {}", seconds), ScreenPoint(0.5f, 0.24f),
                     {TextSize(kBodySize), Color::White()});
    const Rect close = CloseButtonRect();
    painter.FillRect(close, kCloseFill);
    painter.DrawText("X", close.Center(), {TextSize(kCloseSize), Color::White(), TextAlign::Center, true});
}

}  // namespace platform::services
