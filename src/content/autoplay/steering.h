#pragma once
// The bot's judgement: from what it sees, how far to move the creature in this frame. It heads for
// the nearest edible monster or booster whose way is clear of anything stronger, is pushed away from
// stronger monsters and, far more, from the boss and its attack ring, and keeps off the side edges
// where monsters come in unseen. Pure arithmetic on a FieldView, so that it can be tried on a
// handmade field.
#include "content/autoplay/field_view.h"

namespace content::autoplay {

struct SteeringSettings {
    float topSpeed = 9;               // world units per second: a brisk finger
    float creatureRadius = 0.75f;     // about the creature's own drawn body
    float strongerMargin = 0.9f;      // kept free around a stronger monster
    float bossMargin = 2.4f;          // and around the boss, whose attack ring reaches further
    float awareness = 2.2f;           // how far beyond the margin a danger starts to push
    float sideWatch = 1.4f;           // the strip along each side edge to stay out of
    float boosterPreference = 0.5f;   // a booster counts as this much of its distance
};

// The creature's move for a frame of `seconds`, in world units; zero when it is not shown.
platform::Vector2 SteerStep(const FieldView& view, float seconds, const SteeringSettings& settings = {});

}  // namespace content::autoplay
