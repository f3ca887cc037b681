#pragma once
// EventAnimBehaviour: tells the state machine of an animated object when an animation reaches its
// event point (the moment of an attack, say). It sits beside a skeletal-animation view and treats
// every new animation on track 0 as a state entered; the state's clip length is that track entry's
// duration. The first event comes `timeAttack` seconds after the state was entered and, while the
// same animation goes on looping, again every clip length plus `timeAttack` seconds. The machine is
// the FSMSystem on this object or one of its parents, found when a state is entered. Scaled time.
#include "platform/core/component.h"

namespace platform {
class SkeletonAnimation;
struct TrackEntry;
}  // namespace platform

namespace game::framework {
class FSMSystem;
}  // namespace game::framework

namespace game::playfield {

class EventAnimBehaviour : public platform::Component {
public:
    // Halfway through the creature's one-second attack clips: the moment the blow lands.
    static constexpr float kDefaultTimeAttack = 0.5f;

    // Editor: the view whose track 0 is watched, and seconds after a state's start to the event.
    platform::SkeletonAnimation* skeletonAnimation = nullptr;
    float timeAttack = kDefaultTimeAttack;

    float TimeCount() const { return timeCount; }

    void Update() override;

private:
    // The state entered (the first frame a new animation plays on track 0).
    void OnStateEnter();
    // Every later frame of the state.
    void OnStateUpdate(const platform::TrackEntry& entry);

    framework::FSMSystem* fsmSystem = nullptr;
    float timeCount = 0;
    const platform::TrackEntry* lastEntry_ = nullptr;
    float lastTrackTime_ = 0;
};

}  // namespace game::playfield
