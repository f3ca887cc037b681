#include "ui/leaderboard/confetti_shower.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

namespace game::ui {
namespace {

// Fractional parts of multiples of an irrational step: spread evenly over 0..1. Each quantity of a
// piece takes its own step, so that where a piece starts says nothing of how fast it falls.
float Spread(std::size_t index, float step) {
    const float value = step * static_cast<float>(index + 1);
    return value - std::floor(value);
}
constexpr float kAcrossStep = 0.618034f;  // the golden ratio's fraction
constexpr float kHeightStep = 0.414214f;  // the square root of 2's
constexpr float kSpeedStep = 0.732051f;   // the square root of 3's
constexpr float kPhaseStep = 0.236068f;   // the square root of 5's

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFullTurnRadians = 6.283185f;
constexpr float kSwayPerSecond = 3;  // radians of the sway's wave
// Pieces start up to half the area's height above its top.
constexpr float kStartHeightShare = 0.5f;

}  // namespace

void ConfettiShower::OnEnable() {
    elapsed_ = 0;
    pieces_.clear();
    auto* area = gameObject().GetComponent<platform::ui::RectTransform>();
    if (!area) return;
    const platform::Rect bounds = area->rect();
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        auto* rect = gameObject().GetChild(i)->GetComponent<platform::ui::RectTransform>();
        if (!rect) continue;
        const float top = bounds.y + bounds.height;
        pieces_.push_back({rect->RefAs<platform::ui::RectTransform>(),
                           bounds.x + Spread(i, kAcrossStep) * bounds.width,
                           top + Spread(i, kHeightStep) * bounds.height * kStartHeightShare,
                           kMinFallSpeed + Spread(i, kSpeedStep) * (kMaxFallSpeed - kMinFallSpeed),
                           Spread(i, kPhaseStep) * kFullTurnRadians});
        rect->gameObject().SetActive(true);
    }
    Update();
}

void ConfettiShower::Update() {
    elapsed_ += platform::Time::unscaledDeltaTime();
    auto* area = gameObject().GetComponent<platform::ui::RectTransform>();
    if (!area) return;
    const float bottom = area->rect().y;
    for (const Piece& piece : pieces_) {
        if (!piece.rect) continue;
        const float y = piece.startY - piece.speed * elapsed_;
        piece.rect->SetAnchoredPosition(
            {piece.x + kSwayUnits * std::sin(piece.phase + kSwayPerSecond * elapsed_), y});
        piece.rect->transform().SetLocalRotation(piece.phase * kDegreesPerRadian +
                                                 kSpinDegreesPerSecond * elapsed_);
        if (y < bottom - kSwayUnits * 2) piece.rect->gameObject().SetActive(false);
    }
}

}  // namespace game::ui
