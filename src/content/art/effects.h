#pragma once
// Effect pictures: the kill effect's burst frames, confetti pieces, light rays to spin behind a
// reward, a soft glow, a sparkle, the shield's bubble, the boss's shock ring, the bubble behind a
// drifting booster, the red flash of a hit, and the tutorial's pointing hand. Deterministic: the
// scattered bits are placed by a fixed hash, never by the game's random generator.
#include <memory>

#include "platform/render/sprite.h"

namespace content::art {

class Effects {
public:
    Effects() = delete;

    static constexpr int kKillFrameSize = 256;
    static constexpr int kConfettiSize = 48;
    // Where the hand's fingertip is, as a pivot (0 to 1 from the lower left).
    static constexpr platform::Vector2 kHandFingertip{0.21f, 0.9f};

    // The `count` frames of the burst left where a monster was eaten, side by side from the left,
    // kKillFrameSize square each: one image, so that the burst's first sight uploads all its frames.
    static std::shared_ptr<platform::Image> KillSheet(int count);
    static std::shared_ptr<platform::Image> Confetti(int index);
    static std::shared_ptr<platform::Image> Rays();
    static std::shared_ptr<platform::Image> Glow();
    static std::shared_ptr<platform::Image> Sparkle();
    static std::shared_ptr<platform::Image> ShieldBubble();
    static std::shared_ptr<platform::Image> BossAttack();
    static std::shared_ptr<platform::Image> BoosterBubble();
    static std::shared_ptr<platform::Image> HitFlash();
    static std::shared_ptr<platform::Image> TutorialHand();
};

}  // namespace content::art
