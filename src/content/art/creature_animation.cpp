#include "content/art/creature_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/enum_names.h"

namespace content::art {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A blink near the end of every idle cycle.
constexpr float kBlinkFrom = 0.86f, kBlinkTo = 0.94f;
// The face turns to crossed-out eyes this far into dying.
constexpr float kDeadFaceAt = 0.1f;
constexpr int kSparkleCount = 4;

// The part of an animation's name after the skin's prefix; Setup has none.
constexpr platform::EnumNames<CreatureState, 5> kStateNames{{{
    {CreatureState::Idle, "idle"},
    {CreatureState::Run, "run"},
    {CreatureState::Die, "die"},
    {CreatureState::Attack, "attack"},
    {CreatureState::Attack2, "attack2"},
}}};

// A moment of a one-shot animation; poses between two keys ease from one to the next.
struct Key {
    float at = 0;  // 0 to 1 of the animation
    Vector2 root;  // the whole body's move
    // Width and height factors of the whole body; the keys pair wide with low and narrow with
    // tall, so that the body seems to keep its volume.
    Vector2 squash{1, 1};
    // In degrees; positive leans to the left, where the creature faces.
    float tilt = 0;
    float lid = 0;    // the head's (or lid's) turn
    float mouth = 1;  // how far the mouth opens
    float arms = 0;   // arms raised outwards, degrees
    float legs = 0;   // legs spread outwards, degrees
    float wings = 0;  // wings raised, degrees
};

// The body at rest at `at`.
Key Rest(float at) {
    Key key;
    key.at = at;
    return key;
}

Key Mix(const Key& a, const Key& b, float t) {
    auto lerp = [t](float x, float y) { return x + (y - x) * t; };
    auto lerp2 = [t](Vector2 x, Vector2 y) { return x + (y - x) * t; };
    return {lerp(a.at, b.at),     lerp2(a.root, b.root), lerp2(a.squash, b.squash),
            lerp(a.tilt, b.tilt), lerp(a.lid, b.lid),    lerp(a.mouth, b.mouth),
            lerp(a.arms, b.arms), lerp(a.legs, b.legs),  lerp(a.wings, b.wings)};
}

// Needs at least one key, sorted by `at`. Before the first key and after the last one the end pose
// is held.
Key Sample(const std::vector<Key>& keys, float p) {
    if (p <= keys.front().at) return keys.front();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (p > keys[i].at) continue;
        const float t = (p - keys[i - 1].at) / std::max(keys[i].at - keys[i - 1].at, 1e-6f);
        // The ease slows to a stop at each key. In the die keys p = 0.27 is halfway from 0.18 to
        // 0.36, so t = 0.5 and the root's height is -14, half of -28.
        return Mix(keys[i - 1], keys[i], t * t * (3 - 2 * t));
    }
    return keys.back();
}

const std::vector<Key>& KeysOf(CreatureState state) {
    // A hop up (negative y), a flat landing at 0.36 and a slow sag. The last key isn't a rest
    // pose: Sample holds it, so the creature stays down.
    static const std::vector<Key> die{
        Rest(0.0f),
        {0.18f, {0, -28}, {0.9f, 1.12f}, -4, 0, 1.4f, 30, 0, 20},
        {0.36f, {0, 0}, {1.3f, 0.56f}, -10, -20, 0.5f, 70, 18, -10},
        {0.5f, {0, 0}, {1.18f, 0.66f}, -12, -24, 0.4f, 66, 16, -20},
        {1.0f, {0, 0}, {1.22f, 0.62f}, -12, -26, 0.4f, 70, 18, -26},
    };
    // Draws back to the right, lunges left with the mouth wide open at 0.6, then recovers. It
    // starts and ends at rest, so other animations can join without a large jump.
    static const std::vector<Key> attack{
        Rest(0.0f),
        {0.35f, {14, 4}, {1.1f, 0.86f}, -10, 6, 0.8f, 20, 0, 10},
        {0.6f, {-46, 0}, {1.14f, 0.94f}, 16, -30, 2.3f, -60, 10, 30},
        {0.72f, {-40, 0}, {1.08f, 0.98f}, 12, -24, 2.0f, -50, 8, 24},
        Rest(1.0f),
    };
    // Crouches, leaps 56 units up by 0.45, slams down wide and flat at 0.6 and rebounds before
    // coming to rest.
    static const std::vector<Key> attack2{
        Rest(0.0f),
        {0.2f, {0, 4}, {1.16f, 0.82f}, 0, 8, 0.8f, -10, 14, -10},
        {0.45f, {0, -56}, {0.9f, 1.14f}, 4, -14, 1.6f, 90, -6, 40},
        {0.6f, {0, 0}, {1.36f, 0.7f}, 0, -26, 2.2f, 40, 22, -10},
        {0.75f, {0, 0}, {0.95f, 1.08f}, 0, -6, 1.3f, 20, 6, 10},
        Rest(1.0f),
    };
    static const std::vector<Key> none{Rest(0.0f)};
    switch (state) {
        case CreatureState::Die:
            return die;
        case CreatureState::Attack:
            return attack;
        case CreatureState::Attack2:
            return attack2;
        default:
            return none;
    }
}

void ApplyKey(CreaturePose& pose, CreatureFamily family, const Key& k) {
    pose.rootOffset = k.root;
    pose.squash = k.squash;
    pose.tilt = k.tilt;
    // Every family but Man counts as a bowl here: its lid takes the full turn and its legs stay
    // still, while Man's head turns half as far and his legs spread.
    const bool bowl = family != CreatureFamily::Man;
    pose[Channel::Head].turn = bowl ? k.lid : k.lid * 0.5f;
    pose[Channel::Mouth].stretch = {1, k.mouth};
    // The A and B sides mirror each other, so one key value needs opposite signs.
    pose[Channel::ArmA].turn = -k.arms;
    pose[Channel::ArmB].turn = k.arms;
    pose[Channel::LegA].turn = bowl ? 0 : -k.legs;
    pose[Channel::LegB].turn = bowl ? 0 : k.legs;
    pose[Channel::WingA].turn = -k.wings;
    pose[Channel::WingB].turn = k.wings;
    // The lid's part turns the side heads apart, and the tilt's part turns both the same way. With
    // lid -30 and tilt 16 they get -13.2 and 22.8.
    pose[Channel::SideHeadA].turn = k.lid * 0.6f + k.tilt * 0.3f;
    pose[Channel::SideHeadB].turn = -k.lid * 0.6f + k.tilt * 0.3f;
    // Side heads react against the body's width: a squash of 1.3 shortens them to 0.7, one of 0.9
    // stretches them to 1.1. The clamp matters at 1.36, which would give 0.64.
    pose[Channel::SideHeadA].stretch = {1, std::clamp(2 - k.squash.x, 0.7f, 1.2f)};
    pose[Channel::SideHeadB].stretch = pose[Channel::SideHeadA].stretch;
}

void Idle(CreaturePose& pose, CreatureFamily family, float p) {
    // Each wave runs a whole number of turns over p from 0 to 1, so the end of the loop meets its
    // start.
    const float s = std::sin(kTau * p), c = std::cos(kTau * p);
    // Rises from 0 to 4 units at mid-cycle and sinks back, never below the resting height.
    pose.bodyOffset = {0, -4 * (0.5f - 0.5f * c)};
    pose[Channel::Body].stretch = {1 - 0.02f * s, 1 + 0.025f * s};
    pose[Channel::Head].turn = 3 * s;
    pose[Channel::Head].offset = {0, -1.5f * (1 - c)};
    pose[Channel::Mouth].stretch = {1, 1 + 0.15f * s};
    pose[Channel::ArmA].turn = -4 * s;
    pose[Channel::ArmB].turn = 4 * s;
    pose[Channel::WingA].turn = -6 * s;
    pose[Channel::WingB].turn = 6 * s;
    pose[Channel::Back].stretch = {1, 1 + 0.02f * s};
    // Phase shifts of a third and two thirds of a cycle keep the side heads from nodding in step
    // with the main one.
    pose[Channel::SideHeadA].turn = 4 * std::sin(kTau * (p + 0.33f));
    pose[Channel::SideHeadB].turn = -4 * std::sin(kTau * (p + 0.66f));
    if (family == CreatureFamily::SpiderBowl || family == CreatureFamily::TripleBowl) {
        pose[Channel::LegA].turn = 2 * s;
        pose[Channel::LegB].turn = -2 * s;
    }
    if (p >= kBlinkFrom && p < kBlinkTo) pose.expression = Expression::Blink;
}

void Run(CreaturePose& pose, CreatureFamily family, float p) {
    const float s = std::sin(kTau * p), s2 = std::sin(2 * kTau * p);
    // The absolute sine gives two bounces per cycle, one for each step; s2 runs at the same
    // doubled pace for the lean, mouth and wings.
    const float bounce = std::abs(s);
    pose.bodyOffset = {0, -9 * bounce};
    pose.tilt = 5 + 3 * s2;  // leaning into the run, towards the left where the creature faces
    pose[Channel::Body].stretch = {1 + 0.03f * bounce, 1 - 0.03f * bounce};
    switch (family) {
        case CreatureFamily::Man:
            pose[Channel::LegA].turn = 26 * s;
            pose[Channel::LegB].turn = -26 * s;
            pose[Channel::Head].turn = 4 * s2;
            break;
        case CreatureFamily::Bowl:
            // These feet are lifted in turn rather than swung: A during the first half of the
            // cycle, B during the second.
            pose[Channel::LegA].offset = {0, -12 * std::max(0.0f, s)};
            pose[Channel::LegB].offset = {0, -12 * std::max(0.0f, -s)};
            pose[Channel::Head].turn = -10 * std::max(0.0f, s2);
            break;
        case CreatureFamily::SpiderBowl:
        case CreatureFamily::TripleBowl:
            pose[Channel::LegA].turn = 14 * s;
            pose[Channel::LegB].turn = -14 * s;
            pose[Channel::Head].turn = -10 * std::max(0.0f, s2);
            break;
    }
    pose[Channel::Head].offset = {0, -3 * bounce};
    pose[Channel::Mouth].stretch = {1, 1 + 0.6f * std::max(0.0f, s2)};
    // Both arms get the same sign here, unlike in Idle, so they turn the same way instead of
    // mirroring.
    pose[Channel::ArmA].turn = 30 * s;
    pose[Channel::ArmB].turn = 30 * s;
    pose[Channel::WingA].turn = -14 * s2 - 6;
    pose[Channel::WingB].turn = 14 * s2 + 6;
    pose[Channel::Back].turn = -6;
    pose[Channel::Back].stretch = {1 + 0.1f * bounce, 1};
    pose[Channel::SideHeadA].turn = 7 * std::sin(kTau * p + 1);
    pose[Channel::SideHeadB].turn = -7 * std::sin(kTau * p + 2);
    pose[Channel::SideHeadA].offset = {0, -5 * std::abs(std::sin(kTau * p + 1))};
    pose[Channel::SideHeadB].offset = {0, -5 * std::abs(std::sin(kTau * p + 2))};
}

}  // namespace

CreatureState CreatureAnimation::StateOf(std::string_view animation) {
    // Splits at the last underscore, so a skin's name may contain underscores: "my_skin_run" gives
    // "run". A name without one is looked up whole, and an unknown state becomes Setup.
    const auto underscore = animation.rfind('_');
    const std::string_view state =
        underscore == std::string_view::npos ? animation : animation.substr(underscore + 1);
    return kStateNames.ValueOf(state).value_or(CreatureState::Setup);
}

std::string_view CreatureAnimation::NameOf(CreatureState state) { return kStateNames.NameOf(state); }

float CreatureAnimation::Duration(CreatureState state) {
    switch (state) {
        case CreatureState::Idle:
            return kIdleSeconds;
        case CreatureState::Run:
            return kRunSeconds;
        case CreatureState::Die:
            return kDieSeconds;
        case CreatureState::Attack:
            return kAttackSeconds;
        case CreatureState::Attack2:
            return kAttack2Seconds;
        case CreatureState::Setup:
            break;
    }
    // Zero marks a state without motion; Pose checks for it before dividing.
    return 0;
}

CreaturePose CreatureAnimation::Pose(CreatureFamily family, CreatureState state, float time) {
    CreaturePose pose;
    pose.time = time;
    const float duration = Duration(state);
    // Setup keeps the default pose and returns before the aura's pulse.
    if (duration <= 0) return pose;
    switch (state) {
        case CreatureState::Idle:
            // Wraps the time into a phase from 0 up to, but not including, 1; negative times count
            // as the start.
            Idle(pose, family, std::fmod(std::max(time, 0.0f), duration) / duration);
            break;
        case CreatureState::Run:
            Run(pose, family, std::fmod(std::max(time, 0.0f), duration) / duration);
            break;
        case CreatureState::Die:
        case CreatureState::Attack:
        case CreatureState::Attack2: {
            // One-shots don't wrap: past the end p stays 1 and the last key is held.
            const float p = std::clamp(time / duration, 0.0f, 1.0f);
            ApplyKey(pose, family, Sample(KeysOf(state), p));
            if (state == CreatureState::Die)
                pose.expression = p >= kDeadFaceAt ? Expression::Dead : Expression::Normal;
            else
                pose.expression = Expression::Angry;
            break;
        }
        case CreatureState::Setup:
            break;
    }
    // Uses the unclamped time, so the aura keeps pulsing by 6 percent either way even after a
    // one-shot has ended. Its period is the idle cycle, which lets it loop together with Idle.
    pose[Channel::Aura].stretch = Vector2{1, 1} * (1 + 0.06f * std::sin(kTau * time / kIdleSeconds));
    return pose;
}

float CreatureAnimation::Twinkle(int index, float time) {
    // Each index is a quarter of a period ahead of the one before: at time 0, index 0 is dark,
    // index 2 is at full brightness, and index 4 repeats index 0.
    const float phase = time / kTwinkleSeconds + static_cast<float>(index) / kSparkleCount;
    return 0.5f - 0.5f * std::cos(kTau * phase);
}

}  // namespace content::art
