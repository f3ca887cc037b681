#include "platform/tween/tween_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/random.h"

namespace platform::Tweens {

namespace {

constexpr float kFullCircle = 360;
constexpr float kHalfCircle = 180;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / kHalfCircle;

class RotationValue final : public TweenValue {
public:
    RotationValue(Transform& transform, bool world, float end, RotateMode mode)
        : transform_(transform), world_(world), end_(end), mode_(mode) {}

    void Capture(bool relative) override {
        from_ = Read();
        if (relative) {
            to_ = from_ + end_;
        } else if (mode_ == RotateMode::FullTurn) {
            from_ -= kFullCircle * std::floor(from_ / kFullCircle);
            to_ = end_;
        } else {
            to_ = from_ + std::remainder(end_ - from_, kFullCircle);
        }
    }
    void Apply(float eased) override { Write(Lerp(from_, to_, eased)); }

private:
    float Read() const { return world_ ? transform_.rotation() : transform_.localRotation(); }
    void Write(float degrees) {
        if (world_)
            transform_.SetRotation(degrees);
        else
            transform_.SetLocalRotation(degrees);
    }
    Transform& transform_;
    bool world_;
    float end_;
    RotateMode mode_;
    float from_ = 0, to_ = 0;
};

class ShakeValue final : public TweenValue {
public:
    ShakeValue(Transform& transform, Vector3 strength, int vibrato, float randomness, bool fadeOut)
        : transform_(transform),
          strength_(strength),
          jumps_(std::max(1, vibrato)),
          randomness_(randomness),
          fadeOut_(fadeOut) {}

    void Capture(bool) override {
        origin_ = transform_.localPosition();
        points_.assign(1, Vector3{});
        float angle = Random::Range(0.0f, kFullCircle);
        for (int i = 0; i < jumps_; ++i) {
            const float fade = fadeOut_ ? static_cast<float>(jumps_ - i) / static_cast<float>(jumps_) : 1.0f;
            const float radians = angle * kRadiansPerDegree;
            const float side = i % 2 == 0 ? 1.0f : -1.0f;  // depth has no angle: it alternates
            points_.push_back({std::cos(radians) * strength_.x * fade, std::sin(radians) * strength_.y * fade,
                               side * strength_.z * fade});
            angle += kHalfCircle + Random::Range(-randomness_, randomness_);
        }
        points_.push_back({});  // back home at the end
    }
    void Apply(float eased) override {
        const auto segments = static_cast<float>(points_.size() - 1);
        const float at = std::clamp(eased, 0.0f, 1.0f) * segments;
        const auto i = std::min(static_cast<std::size_t>(at), points_.size() - 2);
        transform_.SetLocalPosition(origin_ +
                                    Vector3::Lerp(points_[i], points_[i + 1], at - static_cast<float>(i)));
    }

private:
    Transform& transform_;
    Vector3 strength_;
    int jumps_;
    float randomness_;
    bool fadeOut_;
    Vector3 origin_;
    std::vector<Vector3> points_;  // offsets from the origin, first and last zero
};

template <class T>
Tween Accessor(Transform& transform, T (*get)(const Transform&), void (*set)(Transform&, const T&), T end,
               float duration) {
    Transform* t = &transform;
    return To<T>(
        transform, [t, get] { return get(*t); }, [t, set](const T& v) { set(*t, v); }, end, duration);
}

}  // namespace

Tween Move(Transform& transform, Vector3 end, float duration) {
    return Accessor<Vector3>(
        transform, [](const Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }, end, duration);
}

Tween MoveY(Transform& transform, float endY, float duration) {
    return Accessor<float>(
        transform, [](const Transform& t) { return t.position().y; },
        [](Transform& t, const float& y) {
            Vector3 p = t.position();
            p.y = y;
            t.SetPosition(p);
        },
        endY, duration);
}

Tween LocalMove(Transform& transform, Vector3 end, float duration) {
    return Accessor<Vector3>(
        transform, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, end, duration);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    return Accessor<Vector3>(
        transform, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, end, duration);
}

Tween Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween ScaleX(Transform& transform, float endX, float duration) {
    return Accessor<float>(
        transform, [](const Transform& t) { return t.localScale().x; },
        [](Transform& t, const float& x) {
            Vector3 s = t.localScale();
            s.x = x;
            t.SetLocalScale(s);
        },
        endX, duration);
}

Tween Rotate(Transform& transform, float endDegrees, float duration, RotateMode mode) {
    return TweenManager::Create(transform, std::make_unique<RotationValue>(transform, true, endDegrees, mode),
                                duration);
}

Tween LocalRotate(Transform& transform, float endDegrees, float duration, RotateMode mode) {
    return TweenManager::Create(
        transform, std::make_unique<RotationValue>(transform, false, endDegrees, mode), duration);
}

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return TweenManager::Create(
               transform, std::make_unique<ShakeValue>(transform, strength, vibrato, randomness, fadeOut),
               duration)
        .SetEase(Ease::Linear);
}

}  // namespace platform::Tweens
