#include "framework/fsm_system.h"

#include "platform/core/assert.h"

namespace game::framework {

void FSMSystem::ExitCurrent() {
    if (currentState) currentState->OnExit();
}

void FSMSystem::GotoState(FSMState& newState) {
    LE_ASSERT_MAIN_THREAD();
    ExitCurrent();
    currentState = &newState;
    newState.OnEnter();
}

void FSMSystem::GotoState(FSMState& newState, const std::any& data) {
    LE_ASSERT_MAIN_THREAD();
    ExitCurrent();
    currentState = &newState;
    newState.OnEnter(data);
}

void FSMSystem::AnimEvent() {
    LE_ASSERT_MAIN_THREAD();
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
