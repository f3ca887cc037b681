#pragma once
// How the creature moves: for an animation state and the time into it, where every channel of
// the rig (CreatureModel) is and what the whole body does. Idle bobs and breathes (and blinks),
// run bounces and wobbles with swinging legs and a chomping mouth, die jumps, falls back and
// squashes flat with crossed-out eyes, attack leans back and lunges, attack2 jumps and slams.
// Pure functions of their arguments.
#include <array>
#include <string_view>

#include "content/art/creature_model.h"

namespace content::art {

enum class CreatureState { Setup, Idle, Run, Die, Attack, Attack2 };

struct ChannelPose {
    Vector2 offset;         // rig units
    float turn = 0;         // degrees, counter-clockwise as seen
    Vector2 stretch{1, 1};  // about the part's joint
};

struct CreaturePose {
    std::array<ChannelPose, kChannelCount> channels{};
    Vector2 bodyOffset;    // the bob of every part on the body
    Vector2 squash{1, 1};  // the whole creature, about the ground under it
    float tilt = 0;        // the whole creature, about the ground under it
    Vector2 rootOffset;    // the whole creature
    Expression expression = Expression::Normal;
    float time = 0;  // seconds into the animation, for sparkles

    ChannelPose& operator[](Channel c) { return channels[static_cast<std::size_t>(c)]; }
    const ChannelPose& operator[](Channel c) const { return channels[static_cast<std::size_t>(c)]; }
};

class CreatureAnimation {
public:
    CreatureAnimation() = delete;

    static constexpr float kIdleSeconds = 1.2f;
    static constexpr float kRunSeconds = 0.45f;
    static constexpr float kDieSeconds = 0.8f;
    static constexpr float kAttackSeconds = 1.0f;
    static constexpr float kAttack2Seconds = 1.0f;
    // One sparkle's fade in and out.
    static constexpr float kTwinkleSeconds = 1.6f;

    // The state an animation name plays: the part after the skin's prefix ("man_run" is Run);
    // Setup for a name without one of the states.
    static CreatureState StateOf(std::string_view animation);
    static std::string_view NameOf(CreatureState state);  // "idle", "run", ...; empty for Setup
    static float Duration(CreatureState state);

    // The pose `time` seconds into `state` (looping states wrap, the others hold their end).
    static CreaturePose Pose(CreatureFamily family, CreatureState state, float time);
    // How visible sparkle `index` is at `time`, 0 to 1.
    static float Twinkle(int index, float time);
};

}  // namespace content::art
