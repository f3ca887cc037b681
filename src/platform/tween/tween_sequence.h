#pragma once
// Sequences: a timeline of tweens, pauses and callbacks that plays as one, with its own delay,
// loops and time base. Build it in one go before its first step; it starts at the next tween step
// like any tween (see tween.h for time and order).
//
// Within one loop, the tweens and callbacks are visited in time order (equal times in the order
// added); every callback fires once per loop, when the playhead reaches it in the direction of
// play, so a yoyo loop fires them again on its way back. A restarting loop first puts its tweens
// back to their start values. A tween added to a sequence belongs to it: its own handle only
// reports whether the sequence is still active.
#include <functional>

#include "platform/tween/tween.h"

namespace platform {

class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    // At `atSeconds` from the sequence's start.
    Sequence& Insert(float atSeconds, const Tween& tween);
    // A pause after everything added so far.
    Sequence& AppendInterval(float seconds);
    // A pause before everything added so far (part of every loop, unlike SetDelay).
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
    // What the sequence's callbacks touch: once it is destroyed the sequence ends silently. The
    // targets of its tweens count as well.
    Sequence& SetTarget(TweenTarget target);

    // Seconds of one loop as built so far (0 for an ended sequence).
    float Duration() const;

private:
    explicit Sequence(std::uint64_t id) : TweenOptions(id) {}
};

}  // namespace platform
