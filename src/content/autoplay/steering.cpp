#include "content/autoplay/steering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace content::autoplay {
namespace {
using platform::Vector2;
using Kind = SeenThing::Kind;

// Monsters cross sideways, so a danger reaches further along x than along y.
constexpr float kSidewaysReach = 1.6f;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vector2 Scaled(Vector2 v, float s) { return {v.x * s, v.y * s}; }
Vector2 Sum(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 Between(Vector2 from, Vector2 to) { return {to.x - from.x, to.y - from.y}; }
Vector2 Unit(Vector2 v) {
    const float length = Length(v);
    return length > 0 ? Scaled(v, 1 / length) : Vector2{};
}

bool IsDanger(Kind kind) { return kind == Kind::Stronger || kind == Kind::Boss; }

// The room a danger needs: its body, the creature's, and the margin for its kind.
float Clearance(const SeenThing& danger, const SteeringSettings& s) {
    return danger.radius + s.creatureRadius + (danger.kind == Kind::Boss ? s.bossMargin : s.strongerMargin);
}

// The distance from a danger as it threatens: sideways distances count less.
Vector2 ThreatOffset(Vector2 from, Vector2 to) {
    const Vector2 d = Between(from, to);
    return {d.x / kSidewaysReach, d.y};
}

float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = Between(a, b), ap = Between(a, point);
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    const float t = lengthSquared > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f) : 0;
    return Length(Between(Sum(a, Scaled(ab, t)), point));
}

bool WayIsClear(const FieldView& view, Vector2 target, const SteeringSettings& s) {
    return std::none_of(view.things.begin(), view.things.end(), [&](const SeenThing& thing) {
        return IsDanger(thing.kind) && DistanceToSegment(thing.position, view.creature, target) < Clearance(thing, s);
    });
}

std::optional<Vector2> ChooseTarget(const FieldView& view, const SteeringSettings& s) {
    std::optional<Vector2> best;
    float bestScore = std::numeric_limits<float>::max();
    for (const SeenThing& thing : view.things) {
        if (IsDanger(thing.kind)) continue;
        // Only what is inside the view can be reached; the rest is still coming in.
        if (thing.position.x < view.viewMin.x || thing.position.x > view.viewMax.x ||
            thing.position.y < view.viewMin.y || thing.position.y > view.viewMax.y)
            continue;
        float score = Length(Between(view.creature, thing.position));
        if (thing.kind == Kind::Booster) score *= s.boosterPreference;
        if (score < bestScore && WayIsClear(view, thing.position, s)) {
            bestScore = score;
            best = thing.position;
        }
    }
    return best;
}

// Away from every danger in reach, harder the closer it is.
Vector2 Repulsion(const FieldView& view, const SteeringSettings& s) {
    Vector2 push{};
    for (const SeenThing& thing : view.things) {
        if (!IsDanger(thing.kind)) continue;
        const Vector2 away = ThreatOffset(thing.position, view.creature);
        const float distance = Length(away);
        const float reach = Clearance(thing, s) + s.awareness;
        if (distance >= reach) continue;
        const float closeness = (reach - distance) / s.awareness;
        push = Sum(push, Scaled(distance > 0 ? Unit(away) : Vector2{0, 1}, 3 * closeness * closeness));
    }
    // Out of the strips along the side edges.
    if (view.creature.x < view.viewMin.x + s.sideWatch) push.x += 1;
    if (view.creature.x > view.viewMax.x - s.sideWatch) push.x -= 1;
    return push;
}
}  // namespace

platform::Vector2 SteerStep(const FieldView& view, float seconds, const SteeringSettings& s) {
    if (!view.creatureShown || seconds <= 0) return {};
    const float stride = s.topSpeed * seconds;
    const std::optional<Vector2> target = ChooseTarget(view, s);
    const Vector2 push = Repulsion(view, s);
    if (target && Length(push) == 0) {
        const Vector2 way = Between(view.creature, *target);
        return Length(way) <= stride ? way : Scaled(Unit(way), stride);
    }
    // With nothing to chase, drift back towards the middle of the field, where most of it passes.
    const Vector2 middle{(view.viewMin.x + view.viewMax.x) / 2, (view.viewMin.y + view.viewMax.y) / 2};
    const Vector2 pull = target ? Unit(Between(view.creature, *target)) : Scaled(Unit(Between(view.creature, middle)), 0.3f);
    const Vector2 heading = Sum(pull, push);
    if (Length(heading) == 0) return {};
    return Scaled(Unit(heading), stride * std::min(1.0f, Length(heading)));
}

}  // namespace content::autoplay
