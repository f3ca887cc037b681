#pragma once
// RewardEffect: the icons (coins, or the experience icon) that show a reward travelling to its
// counter. SetUp pops `amount` icons out around a start point, waits, then flies them one after
// another on curved paths to a target on the interface, where each shrinks away. It changes no game
// state: callers pay the reward themselves. Every step runs on real time, so the effect plays while
// the game is paused.
//
// The icons are a pool under `holderCoin`: the ones placed there in the scene come first, and the
// pool grows from `coinTemplate` to the largest amount ever asked for, never shrinking; icons are
// reused by index. A SetUp while an effect runs cancels it: its routines and tweens stop and every
// icon is hidden at once, mid-flight included.
//
// Wiring: `holderCoin`, `coinTemplate`, `targets` (0 the coin counter, 1 the experience bar) and
// `sprites` (0 the coin, 1 the experience icon) are editor values, set before the effect comes
// alive. It publishes itself in `Instance` when created. Main thread only.
#include <memory>
#include <vector>

#include "framework/scene_instance.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"
#include "platform/render/sprite.h"

namespace platform::ui {
class UIImage;
}  // namespace platform::ui

namespace game::ui {

class RewardEffect : public platform::Component {
public:
    static constexpr float kPopOutSeconds = 0.3f;
    static constexpr float kPopOutRadius = 2;
    static constexpr float kLaunchGapMaxSeconds = 0.02f;
    static constexpr float kWaitBeforeFlightSeconds = 0.4f;
    static constexpr float kMinFlightSpeed = 3.7f;
    static constexpr float kMaxFlightSpeed = 4;
    static constexpr float kShrinkPerFrame = 0.5f;
    // The control point of a flight lies at most this far below the destination.
    static constexpr float kCurveDrop = 1;

    static inline framework::SceneInstance<RewardEffect> Instance;

    platform::Ref<platform::GameObject> holderCoin;
    std::shared_ptr<platform::ObjectTemplate> coinTemplate;
    std::vector<platform::Ref<platform::GameObject>> targets;
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    std::vector<platform::Ref<platform::ui::UIImage>> listImg;
    std::vector<platform::Ref<platform::GameObject>> listCoinTransform;
    // From the start of an effect until its last icon has been launched.
    bool isActive = false;

    void OnCreate() override;

    // `from`: where the icons start (its world position); `target`, `sprite`: indices into
    // `targets` and `sprites`; `delay`: real seconds before the first icon. `quick` and `isOldFly`
    // change nothing in the flight; every caller passes isOldFly false.
    void SetUp(int amount, const platform::GameObject& from, bool quick = false, int target = 0,
               float delay = 0, int sprite = 0, bool isOldFly = false);
    // Stops the running effect and hides every icon.
    void Clean();
    // Icon i, made on demand.
    platform::GameObject& Get(int i);

    // The point at `t` of the quadratic curve from `a` to `o` with control point `b`.
    static platform::Vector3 CalculatePoint(float t, platform::Vector3 a, platform::Vector3 b,
                                            platform::Vector3 o);

private:
    platform::Routine Play(int amount, platform::Vector3 start,
                           platform::Ref<platform::GameObject> destination, float delay, int sprite);
    void PopOut(platform::GameObject& icon, platform::Vector3 start);
    platform::Routine Fly(platform::Ref<platform::GameObject> icon,
                          platform::Ref<platform::GameObject> destination);
};

}  // namespace game::ui
