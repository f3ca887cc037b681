#pragma once
// The one registry of process-wide state, engine and game alike: every static field, cache or
// registration that a run or a test can change registers how to return it to its start, where the
// state is defined, and ResetEngine() runs them all. Test fixtures (and the program when it closes its
// scenes) call that one operation instead of relying on test order.
//
// Resets run by stage, and within a stage in the order they registered. Register from the .cpp that
// defines the state's non-inline operations (a namespace-scope ResetRegistration there), or on first
// use for templates: an object file the linker leaves out of a program never registers, but then
// nothing in that program can have changed its state either. Registering the same function twice
// keeps one entry. Main thread only.
namespace platform {

enum class ResetStage {
    StopWorkers,     // threads that report into the game (the services' workers) stop first
    DestroyObjects,  // then the scenes and their objects go, running their hooks
    ClearState,      // then the plain state those hooks may still have touched
};

using ResetFunction = void (*)();

void RegisterReset(ResetStage stage, ResetFunction reset);

// Registers at static initialisation:
//   const platform::ResetRegistration kReset{platform::ResetStage::ClearState, &Foo::Reset};
struct ResetRegistration {
    ResetRegistration(ResetStage stage, ResetFunction reset) { RegisterReset(stage, reset); }
};

// Every registered reset, stage by stage.
void ResetEngine();

}  // namespace platform
