#pragma once
// FSMState: one state of an FSMSystem. A plain object owned by its system (usually a field of
// the derived system) and living as long as it; every operation does nothing unless overridden.
// All calls come from the main thread, in the engine's frame order.
#include <any>

namespace game::framework {

class FSMSystem;

class FSMState {
public:
    FSMState() = default;
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;
    virtual ~FSMState() = default;

    // Once, by the owner, to bind the state to its system; keep what is needed of it in fields.
    virtual void Setup(FSMSystem& /*system*/) {}
    // When the state becomes current through GotoState(state). The system already names this
    // state as current, so a GotoState from here is a nested transition, and it wins.
    virtual void OnEnter() {}
    // The same, through GotoState(state, data).
    virtual void OnEnter(const std::any& /*data*/) {}
    // Every frame while current (the engine's update pass).
    virtual void OnUpdate() {}
    // Every frame while current, in the late pass after all updates.
    virtual void OnLateUpdate() {}
    // At every fixed step of scaled time while current.
    virtual void OnFixedUpdate() {}
    // When the state stops being current, before the next one is entered.
    virtual void OnExit() {}
    // When an animation of the owner reaches its event point (FSMSystem::AnimEvent).
    virtual void OnEventMidleAnimation() {}
};

}  // namespace game::framework
