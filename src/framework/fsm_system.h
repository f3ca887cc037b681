#pragma once
// FSMSystem: a component that runs a finite-state machine. It forwards the engine's frame calls
// to the current state (update, late update, fixed update), each followed by the system's own
// OnSystem… operation. A transition exits the current state, makes the new one current and then
// enters it; there is no check against re-entering the current state. With no current state (the
// start) the frame calls reach only the OnSystem… operations.
#include <any>

#include "framework/fsm_state.h"
#include "platform/core/component.h"

namespace game::framework {

class FSMSystem : public platform::Component {
public:
    // Owned by the derived system; none until the first transition.
    FSMState* currentState = nullptr;

    // Exits the current state (if any), makes `newState` current, then enters it.
    void GotoState(FSMState& newState);
    void GotoState(FSMState& newState, const std::any& data);
    // Passes an animation's event point to the current state; nothing without one.
    void AnimEvent();

    // The frame calls are final: a derived system adds its own work in OnSystem… instead.
    void Update() final;
    void LateUpdate() final;
    void FixedUpdate() final;

protected:
    // Run after the current state's matching call, every frame (or fixed step).
    virtual void OnSystemUpdate() {}
    virtual void OnSystemLateUpdate() {}
    virtual void OnSystemFixedUpdate() {}

private:
    void ExitCurrent();
};

}  // namespace game::framework
