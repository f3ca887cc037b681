#include "ui/base/animation_ui.h"

#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/tween/tween_transform.h"

namespace game::ui {

void AnimationUI::OnEnable() {
    platform::Transform& pulsing = transform();
    pulsing.SetLocalScale(defaultScale);
    platform::TweenManager::Kill(pulsing);
    const float pause = platform::Random::Range(kMinPauseSeconds, kMaxPauseSeconds);
    // Both targets derive from `defaultScale.x`: 1 shrinks to 0.9 in 0.2 seconds and grows back in
    // another 0.2. The pause is prepended, so it comes ahead of the first shrink.
    sequence =
        platform::Sequence::Create()
            .Append(platform::Tweens::Scale(pulsing, defaultScale.x * kShrinkPercent / 100, kHalfPulseSeconds)
                        .SetEase(platform::Ease::InOutSine))
            .Append(platform::Tweens::Scale(pulsing, defaultScale.x, kHalfPulseSeconds)
                        .SetEase(platform::Ease::InOutSine))
            .SetLoops(-1, platform::LoopType::Yoyo)
            .PrependInterval(pause)
            .SetUpdate(true);
}

void AnimationUI::OnDisable() {
    sequence.Kill();
}

}  // namespace game::ui
