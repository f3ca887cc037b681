/*
 * Switches between states and forwards frame callbacks, first to the current state, then to the
 * system's own hook, which runs even without a state.
 */
#include "framework/fsm_system.h"

namespace game::framework {

void FSMSystem::ExitCurrent() {
    if (currentState) currentState->OnExit();
}

// Going to the state already current still runs its OnExit and OnEnter. During OnExit the old
// state is still current.
void FSMSystem::GotoState(FSMState& newState) {
    ExitCurrent();
    currentState = &newState;
    newState.OnEnter();
}

void FSMSystem::GotoState(FSMState& newState, const std::any& data) {
    ExitCurrent();
    currentState = &newState;
    newState.OnEnter(data);
}

void FSMSystem::AnimEvent() {
    if (currentState) currentState->OnEventMidleAnimation();
}

void FSMSystem::Update() {
    if (currentState) currentState->OnUpdate();
    OnSystemUpdate();
}

void FSMSystem::LateUpdate() {
    if (currentState) currentState->OnLateUpdate();
    OnSystemLateUpdate();
}

void FSMSystem::FixedUpdate() {
    if (currentState) currentState->OnFixedUpdate();
    OnSystemFixedUpdate();
}

}  // namespace game::framework
