#include "framework/fsm_system.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "support/engine_fixture.h"
#include "support/main_thread_contract.h"

namespace {

using game::framework::FSMState;
using game::framework::FSMSystem;
using Journal = std::vector<std::string>;

Journal journal;

class RecordingState : public FSMState {
public:
    explicit RecordingState(std::string tag) : tag_(std::move(tag)) {}
    // Where OnEnter() goes next, if anywhere: a nested transition.
    FSMSystem* system = nullptr;
    FSMState* next = nullptr;

    void Setup(FSMSystem& owner) override { system = &owner; }
    void OnEnter() override {
        Note("OnEnter");
        // The machine must already hold this state as its current one here, because the nested
        // call is expected to exit it before entering the next. Setup() must have run too, or
        // system is still null.
        if (next) system->GotoState(*next);
    }
    // The payload has to hold exactly a std::string: any_cast throws for another type, including
    // the const char* a bare literal would give.
    void OnEnter(const std::any& data) override { Note("OnEnter:" + std::any_cast<std::string>(data)); }
    void OnUpdate() override { Note("OnUpdate"); }
    void OnLateUpdate() override { Note("OnLateUpdate"); }
    void OnFixedUpdate() override { Note("OnFixedUpdate"); }
    void OnExit() override { Note("OnExit"); }
    void OnEventMidleAnimation() override { Note("OnEventMidleAnimation"); }

private:
    void Note(const std::string& what) { journal.push_back(tag_ + "." + what); }
    std::string tag_;
};

class Machine : public FSMSystem {
public:
    RecordingState first{"first"}, second{"second"}, third{"third"};
    void OnCreate() override {
        for (auto* state : {&first, &second, &third}) state->Setup(*this);
    }

protected:
    void OnSystemUpdate() override { journal.push_back("system.OnSystemUpdate"); }
    void OnSystemLateUpdate() override { journal.push_back("system.OnSystemLateUpdate"); }
    void OnSystemFixedUpdate() override { journal.push_back("system.OnSystemFixedUpdate"); }
};

class FSMSystemTest : public testing_support::EngineFixture {
protected:
    FSMSystemTest() {
        journal.clear();
        machine = platform::GameObject::Create("Machine")->AddComponent<Machine>();
    }
    Machine* machine = nullptr;
};

TEST_F(FSMSystemTest, TransitionsExitTheCurrentStateThenEnterTheNewOne) {
    struct Case {
        const char* what;
        bool startInFirst;
        // A pointer to member lets the table name a state without the machine; machine->*c.target
        // resolves it.
        RecordingState Machine::*target;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {"from no state", false, &Machine::first, {"first.OnEnter"}},
        {"to another state", true, &Machine::second, {"first.OnExit", "second.OnEnter"}},
        {"to the current state", true, &Machine::first, {"first.OnExit", "first.OnEnter"}},
    };
    for (const auto& c : cases) {
        // Assigning null directly skips OnExit(), so a case starts without the state the previous
        // case left behind.
        machine->currentState = nullptr;
        if (c.startInFirst) machine->GotoState(machine->first);
        journal.clear();
        machine->GotoState(machine->*c.target);
        EXPECT_EQ(journal, c.expected) << c.what;
        EXPECT_EQ(machine->currentState, &(machine->*c.target)) << c.what;
    }
}

TEST_F(FSMSystemTest, ATransitionFromInsideOnEnterWins) {
    machine->GotoState(machine->first);
    machine->second.next = &machine->third;
    journal.clear();
    machine->GotoState(machine->second);
    EXPECT_EQ(journal, (Journal{"first.OnExit", "second.OnEnter", "second.OnExit", "third.OnEnter"}));
    // The outer GotoState() returns last, so it must not store its own target after OnEnter(), or
    // second would replace third here.
    EXPECT_EQ(machine->currentState, &machine->third);
}

TEST_F(FSMSystemTest, ATransitionWithDataEntersThroughTheDataVariantOnly) {
    machine->GotoState(machine->first, std::any(std::string("payload")));
    EXPECT_EQ(journal, (Journal{"first.OnEnter:payload"}));
    EXPECT_EQ(machine->currentState, &machine->first);
}

TEST_F(FSMSystemTest, WithNoStateTheFrameCallsReachOnlyTheSystem) {
    Step(2);  // the second frame holds the first fixed step
    machine->AnimEvent();
    // The first frame gives update and late update; the second puts the fixed step before them.
    // AnimEvent() adds nothing without a state.
    EXPECT_EQ(journal,
              (Journal{"system.OnSystemUpdate", "system.OnSystemLateUpdate", "system.OnSystemFixedUpdate",
                       "system.OnSystemUpdate", "system.OnSystemLateUpdate"}));
}

TEST_F(FSMSystemTest, EachFrameCallRunsTheCurrentStateFirstThenTheSystem) {
    machine->GotoState(machine->first);
    journal.clear();
    Step(2);
    machine->AnimEvent();
    // The animation event goes to the state alone, so the last entry has no system counterpart.
    EXPECT_EQ(journal,
              (Journal{"first.OnUpdate", "system.OnSystemUpdate", "first.OnLateUpdate",
                       "system.OnSystemLateUpdate", "first.OnFixedUpdate", "system.OnSystemFixedUpdate",
                       "first.OnUpdate", "system.OnSystemUpdate", "first.OnLateUpdate",
                       "system.OnSystemLateUpdate", "first.OnEventMidleAnimation"}));
}

TEST_F(FSMSystemTest, TransitionsAndAnimationEventsAreCaughtOffTheMainThread) {
    Machine* machine = this->machine;
    testing_support::ExpectCaughtOffMainThread({
        {"GotoState", [machine] { machine->GotoState(machine->first); }},
        {"GotoState with data", [machine] { machine->GotoState(machine->second, std::string("data")); }},
        {"AnimEvent", [machine] { machine->AnimEvent(); }},
    });
}

}  // namespace
