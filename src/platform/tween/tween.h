#pragma once
// Tweens: a value moved from its start to an end over a duration with an easing curve, plus the
// manager that runs them. Sequences (tween_sequence.h) chain tweens, pauses and callbacks; the
// ready-made tweens of transforms and texts are in tween_transform.h and tween_text.h.
//
// Time and order:
// - Every tween advances once per frame at the engine's tween step (after routines, before
//   LateUpdate): on scaled time, frozen while the time scale is 0, or on real time after
//   SetUpdate(true). Running tweens advance in the order they were created.
// - A tween created before the tween step takes part in that frame's step; one created during the
//   step (from a callback) starts with the next frame's.
// - A tween reads its start value when it starts, after its delay, not when it is created.
// - Callbacks may start, kill or complete any tween, the running one included. Handles see a kill
//   or a completion at once; the list being walked never changes under the walk.
// - A tween whose target is destroyed ends silently: no more writes, no callbacks. Give a target to
//   everything that touches an object, so that nothing writes to an object that is gone.
// - A callback, getter or setter that throws is logged and ends only its own tween (or sequence).
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/component.h"
#include "platform/tween/easing.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {

class GameObject;
class Scene;
class Transform;

// What a tween animates, for kill-by-target and to end it when that object is destroyed. A
// transform, an object and a component are three different targets.
class TweenTarget {
public:
    TweenTarget() = default;                  // no target: nothing ends the tween but its own end or a kill
    TweenTarget(const Transform& transform);  // NOLINT: targets convert implicitly at call sites
    TweenTarget(const GameObject& object);    // NOLINT
    TweenTarget(const Component& component);  // NOLINT
    template <class T>
    TweenTarget(const Ref<T>& ref)  // NOLINT
        : identity_(Identity(ref.Get())), object_(ObjectOf(ref.Get())), alive_(ref.token()), bound_(true) {}

    bool isBound() const { return bound_; }
    // An unbound target never dies.
    bool isAlive() const { return !bound_ || !alive_.expired(); }
    // The scene of the object animated (the object of a transform or component): none while
    // unbound, once the target is gone, or for a target that is no scene object.
    Scene* scene() const;
    bool operator==(const TweenTarget& other) const;

private:
    template <class T>
    static const void* Identity(const T* p) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<const Component*>(p);
        else
            return p;
    }
    template <class T>
    static const GameObject* ObjectOf(const T* p) {
        if constexpr (std::is_same_v<T, GameObject>)
            return p;
        else if constexpr (std::is_base_of_v<Component, T>)
            return p ? &p->gameObject() : nullptr;
        else
            return nullptr;
    }
    const void* identity_ = nullptr;
    const GameObject* object_ = nullptr;  // read only while alive_ holds
    std::weak_ptr<AliveToken> alive_;
    bool bound_ = false;
};

enum class LoopType {
    Restart,  // every loop starts again from the start values
    Yoyo,     // every second loop plays backwards
};

// What a tween writes. Implement it for a value the ready-made tweens do not cover.
class TweenValue {
public:
    virtual ~TweenValue() = default;
    // When the tween starts (after its delay). `relative`: the end was given as an offset from
    // the start.
    virtual void Capture(bool relative) = 0;
    // Writes the state at the eased progress (0 the start, 1 the end; an easing may overshoot).
    virtual void Apply(float eased) = 0;
};

// A copyable handle to a tween or a sequence. Every operation is safe after the tween has ended
// (it then does nothing), and on a default-made handle.
class TweenHandle {
public:
    TweenHandle() = default;
    // Not yet ended, killed or asked to complete. A tween inside a sequence ends with its sequence.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Ends it now; with `complete`, first jumps to its end (see Complete).
    void Kill(bool complete = false);
    // Jumps to the end, writing the end values, firing the callbacks passed on the way and then
    // OnComplete. With endless loops, the end of the loop in progress.
    void Complete();
    void Pause();
    void Play();
    std::uint64_t id() const { return id_; }

protected:
    explicit TweenHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// Settings shared by tweens and sequences; each returns the handle for chaining. Delay, loops
// and the time base apply to a tween on its own or to a whole sequence; a tween inside a sequence
// is driven by its sequence (its delay shifts it inside the sequence; its time base is ignored).
template <class Self>
class TweenOptions : public TweenHandle {
public:
    // Seconds before it starts (once, not per loop). Only before it starts.
    Self& SetDelay(float seconds);
    // `loops` plays, -1 for endless. Only before it starts. Inside a sequence, endless becomes 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: real time, running on while the time scale is 0.
    Self& SetUpdate(bool unscaled);
    // When it reaches its end (not when killed without completing, nor when its target is gone).
    Self& OnComplete(std::function<void()> callback);
    // After every step that moved it.
    Self& OnUpdate(std::function<void()> callback);

protected:
    using TweenHandle::TweenHandle;
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    // The curve of this tween; the manager's default one unless set.
    Tween& SetEase(Ease ease);
    // The end becomes an offset from the start value. Only before it starts.
    Tween& SetRelative();

private:
    friend class TweenManager;
    explicit Tween(std::uint64_t id) : TweenOptions(id) {}
};

class TweenManager {
public:
    // Registers a tween of `value` over `duration` seconds; it starts at the next tween step.
    static Tween Create(TweenTarget target, std::unique_ptr<TweenValue> value, float duration);
    // Ends every tween and sequence that animates `target` (a sequence when any tween inside it
    // does); with `complete`, each jumps to its end first. Returns how many were ended.
    static int Kill(const TweenTarget& target, bool complete = false);
    static int KillAll(bool complete = false);
    // Ends every tween and sequence that animates an object of `scene` (a sequence when any tween
    // inside it does), leaving those of other scenes, such as the permanent first scene's, running.
    // Tweens without a target belong to no scene and are left alone.
    static int KillInScene(const Scene& scene, bool complete = false);
    // Tweens and sequences running or waiting to start, not counting tweens inside sequences.
    static int ActiveCount();

    // The easing of tweens made without one (a project setting; out-quad at start).
    static Ease defaultEase();
    static void SetDefaultEase(Ease ease);

    // Engine only: advances every tween by its own time base (frame step 8).
    static void Advance(float scaledSeconds, float unscaledSeconds);
    // Engine only, never from a tween callback: forgets every tween without calling anything, and
    // restores the defaults.
    static void Reset();
};

namespace tween_detail {
inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
            Interpolate(a.a, b.a, t)};
}
inline float Offset(float a, float b) {
    return a + b;
}
inline Vector2 Offset(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Offset(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Offset(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <class T>
class AccessorValue final : public TweenValue {
public:
    AccessorValue(std::function<T()> getter, std::function<void(const T&)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
    void Capture(bool relative) override {
        from_ = getter_();
        to_ = relative ? Offset(from_, end_) : end_;
    }
    void Apply(float eased) override { setter_(Interpolate(from_, to_, eased)); }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T end_, from_{}, to_{};
};
}  // namespace tween_detail

// The values a generic tween can move.
template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Color>;

// Entry points for making tweens. Other engine headers add their own to this namespace
// (transforms in tween_transform.h, texts in tween_text.h).
namespace Tweens {

// Moves what `getter` reads to `end` over `duration` seconds, writing through `setter`.
template <Tweenable T>
Tween To(TweenTarget target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
         float duration) {
    return TweenManager::Create(
        std::move(target),
        std::make_unique<tween_detail::AccessorValue<T>>(std::move(getter), std::move(setter), end),
        duration);
}

// Calls `progress` with the eased progress (0 to 1) over `duration` seconds.
Tween Progress(TweenTarget target, std::function<void(float)> progress, float duration);

}  // namespace Tweens

}  // namespace platform
