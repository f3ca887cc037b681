#pragma once
// The skeleton data of the boosters' overlays that play over the creature: "heal" (green crosses
// rising in a widening ring, 1 s), "expup" (arrows shooting up with sparkles, 0.8 s) and "fullxp"
// (a ring of golden flames and orbiting sparkles, a 1 s loop for the maximum-level form). One
// skin, "default". Its few sprites are drawn when the data is made, on any thread: the preparation
// workers make it ahead of the play field.
#include <memory>

#include "platform/core/math.h"
#include "platform/render/skeleton.h"

namespace content::art {

class BoosterOverlaySkeleton {
public:
    BoosterOverlaySkeleton() = delete;

    static constexpr float kHealSeconds = 1.0f;
    static constexpr float kExpUpSeconds = 0.8f;
    static constexpr float kFullXpSeconds = 1.0f;
    // The overlay's box at scale 1, in world units: a little larger than the creature's.
    static constexpr platform::Vector2 kWorldSize{2.4f, 2.4f};

    static std::shared_ptr<platform::SkeletonData> MakeData();
};

}  // namespace content::art
