#include "playfield/effects/event_anim_behaviour.h"

#include "framework/fsm_system.h"
#include "platform/core/object.h"
#include "platform/render/skeleton.h"
#include "platform/time/time.h"

namespace game::playfield {
namespace {
// Frame times summed in single precision fall a hair short of round figures; without this slack an
// event due after exactly 18 frames would wait for the 19th.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

void EventAnimBehaviour::Update() {
    const platform::TrackEntry* entry = skeletonAnimation ? skeletonAnimation->GetCurrent(0) : nullptr;
    if (!entry) {
        lastEntry_ = nullptr;
        return;
    }
    // Setting an animation restarts its track time, so a time that went back is a new state even
    // when the view reuses its track entry (or plays the same animation again).
    const bool entered = entry != lastEntry_ || entry->trackTime < lastTrackTime_;
    lastEntry_ = entry;
    lastTrackTime_ = entry->trackTime;
    if (entered)
        OnStateEnter();
    else
        OnStateUpdate(*entry);
}

void EventAnimBehaviour::OnStateEnter() {
    timeCount = 0;
    fsmSystem = gameObject().GetComponentInParent<framework::FSMSystem>();
}

void EventAnimBehaviour::OnStateUpdate(const platform::TrackEntry& entry) {
    timeCount += platform::Time::deltaTime();
    if (timeAttack > timeCount + kTimeSlack) return;
    if (fsmSystem) fsmSystem->AnimEvent();
    timeCount = -entry.duration;
}

}  // namespace game::playfield
