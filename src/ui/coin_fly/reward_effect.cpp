#include "ui/coin_fly/reward_effect.h"

#include <algorithm>

#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/time/time.h"
#include "platform/tween/tween_transform.h"
#include "platform/ui/ui_image.h"

namespace game::ui {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

// An icon without an image gives an empty reference, which still takes its place in listImg and
// keeps the indices aligned.
platform::Ref<platform::ui::UIImage> ImageOf(const GameObject& icon) {
    auto* image = icon.GetComponentInChildren<platform::ui::UIImage>(true);
    return image ? image->RefAs<platform::ui::UIImage>() : nullptr;
}

// A point inside the unit circle, by rejection so that every point is as likely.
platform::Vector2 InsideUnitCircle() {
    // Draws from the square around the circle until a point falls inside: (0.9, 0.9) gives 1.62
    // and is drawn again. About four draws in five are accepted.
    for (;;) {
        const platform::Vector2 p{platform::Random::Range(-1.0f, 1.0f), platform::Random::Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

// Either end may be the larger, as a target can lie on any side of the start.
float RandomBetween(float a, float b) {
    return platform::Random::Range(std::min(a, b), std::max(a, b));
}

}  // namespace

void RewardEffect::OnCreate() {
    Instance.Publish(*this);
    listImg.clear();
    listCoinTransform.clear();
    if (!holderCoin) return;
    for (const auto& child : holderCoin->children()) {
        listCoinTransform.push_back(child->ref());
        listImg.push_back(ImageOf(*child));
    }
}

void RewardEffect::SetUp(int amount, const GameObject& from, bool /*quick*/, int target, float delay,
                         int sprite, bool /*isOldFly*/) {
    LE_ASSERT_MAIN_THREAD();
    LE_ASSERT(target >= 0 && static_cast<std::size_t>(target) < targets.size(),
              "a reward target index in range");
    LE_ASSERT(sprite >= 0 && static_cast<std::size_t>(sprite) < sprites.size(),
              "a reward sprite index in range");
    isActive = true;
    Clean();
    if (target < 0 || static_cast<std::size_t>(target) >= targets.size()) {
        platform::LogWarning("{} has no target {}", DebugName(), target);
        isActive = false;
        return;
    }
    StartRoutine(Play(amount, from.transform().position(), targets[target], delay, sprite));
}

void RewardEffect::Clean() {
    LE_ASSERT_MAIN_THREAD();
    StopAllRoutines();
    for (const auto& icon : listCoinTransform) {
        if (!icon) continue;
        platform::TweenManager::Kill(icon->transform());
        icon->SetActive(false);
    }
}

GameObject& RewardEffect::Get(int i) {
    LE_ASSERT_MAIN_THREAD();
    LE_ASSERT(holderCoin && coinTemplate, "the effect is wired with its holder and icon template");
    while (listCoinTransform.size() <= static_cast<std::size_t>(i)) {
        GameObject* icon = coinTemplate->Instantiate(holderCoin.Get());
        listCoinTransform.push_back(icon->ref());
        listImg.push_back(ImageOf(*icon));
    }
    return *listCoinTransform[i];
}

// The weights add up to 1: t = 0 gives `a`, t = 1 gives `o`, and t = 0.5 takes a quarter of each
// end and half of the control point.
Vector3 RewardEffect::CalculatePoint(float t, Vector3 a, Vector3 b, Vector3 o) {
    const float u = 1 - t;
    return a * (u * u) + b * (2 * u * t) + o * (t * t);
}

platform::Routine RewardEffect::Play(int amount, Vector3 start, Ref<GameObject> destination, float delay,
                                     int sprite) {
    co_await platform::WaitForSecondsRealtime{delay};
    // An index out of range leaves the icons without a picture instead of reading past the list.
    const std::shared_ptr<platform::Sprite> picture =
        sprite >= 0 && static_cast<std::size_t>(sprite) < sprites.size() ? sprites[sprite] : nullptr;
    for (int i = 0; i < amount; ++i) {
        GameObject& icon = Get(i);
        if (const auto& image = listImg[i]) image->sprite = picture;
        PopOut(icon, start);
        co_await platform::WaitForSecondsRealtime{platform::Random::Range(0.0f, kLaunchGapMaxSeconds)};
    }
    co_await platform::WaitForSecondsRealtime{kWaitBeforeFlightSeconds};
    for (int i = 0; i < amount; ++i) {
        StartRoutine(Fly(listCoinTransform[i], destination));
        co_await platform::WaitForSecondsRealtime{platform::Random::Range(0.0f, kLaunchGapMaxSeconds)};
    }
    isActive = false;
}

void RewardEffect::PopOut(GameObject& icon, Vector3 start) {
    platform::Transform& moving = icon.transform();
    icon.SetActive(true);
    moving.SetPosition(start);
    moving.SetLocalScale({0, 0, 0});
    const platform::Vector2 offset = InsideUnitCircle() * kPopOutRadius;
    platform::Tweens::Move(moving, start + Vector3{offset.x, offset.y, 0}, kPopOutSeconds).SetUpdate(true);
    platform::Tweens::Scale(moving, 1, kPopOutSeconds).SetUpdate(true);
}

platform::Routine RewardEffect::Fly(Ref<GameObject> icon, Ref<GameObject> destination) {
    if (!icon) co_return;
    platform::Transform& moving = icon->transform();
    // The pop-out may still be easing; the flight takes over the position from here.
    platform::TweenManager::Kill(moving);
    const Vector3 start = moving.position();
    Vector3 end = destination ? destination->transform().position() : start;
    // With a start y of 0 and an end y of 5 the control point's y lies between 0 and 4.
    const Vector3 control{RandomBetween(start.x, end.x), RandomBetween(start.y, end.y - kCurveDrop), 0};
    float speed = platform::Random::Range(kMinFlightSpeed, kMaxFlightSpeed);
    float timer = 0;
    // `timer` is the curve parameter, not seconds. At 3.7 to 4 per second, gaining 1 each second,
    // a flight takes about a quarter of a second.
    while (timer < 1) {
        // The icon can be destroyed while the routine is suspended, and `moving` goes with it, so
        // the reference is tested after every wait.
        if (!icon) co_return;
        if (destination) end = destination->transform().position();
        moving.SetPosition(CalculatePoint(timer, start, control, end));
        const float dt = platform::Time::unscaledDeltaTime();
        timer += dt * speed;
        speed += dt;
        co_await platform::NextFrame{};
    }
    if (!icon) co_return;
    // The loop ends once `timer` passes 1, so the last point set lies short of the target; this
    // closes the gap.
    if (destination) moving.SetPosition(destination->transform().position());
    // The step is per frame, not per second: a scale of 1 goes to 0.5 and then 0. The clamp keeps
    // an odd scale from turning negative.
    while (moving.localScale().x > 0) {
        const Vector3 s = moving.localScale();
        moving.SetLocalScale({std::max(s.x - kShrinkPerFrame, 0.0f), std::max(s.y - kShrinkPerFrame, 0.0f),
                              std::max(s.z - kShrinkPerFrame, 0.0f)});
        co_await platform::NextFrame{};
        if (!icon) co_return;
    }
    icon->SetActive(false);
    moving.SetLocalScale(Vector3::One());
}

}  // namespace game::ui
