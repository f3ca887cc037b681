#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine at fixed points of
// the frame. A routine is written as a function returning `Routine` that `co_await`s waits:
//
//   Routine Blink() {
//       co_await WaitForSeconds{0.5f};          // scaled time: frozen while the time scale is 0
//       co_await WaitForSecondsRealtime{0.5f};  // real time: runs while paused
//       co_await NextFrame{};
//       co_await EndOfFrame{};                  // after drawing, before destructions
//       co_await WaitUntil{[&] { return ready; }};
//       co_await OtherRoutine();                // runs a child routine to its end
//   }
//
// Waits are checked after Update each frame (end-of-frame waits after drawing); a timed wait ends
// at a later frame than the one it began in, so a wait of 0 seconds resumes at the next frame, also
// while the time scale is 0. Stopping a routine destroys its frame, so code after its current wait
// never runs. Deactivating or destroying the owner stops its routines.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/coroutine.h"

namespace platform {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, ScaledTime, RealTime, NextFrame, EndOfFrame, Condition, Child };
    Kind kind = Kind::None;
    float until = 0;                  // ScaledTime / RealTime: the clock value to reach
    int frame = 0;                    // NextFrame, ScaledTime, RealTime: the frame it was asked in
    std::function<bool()> condition;  // Condition
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        coroutine::Handle<promise_type> child;   // set while awaiting a child routine
        coroutine::Handle<promise_type> parent;  // set on a child

        Routine get_return_object() { return Routine(coroutine::Handle<promise_type>::from_promise(*this)); }
        coroutine::SuspendAlways initial_suspend() noexcept { return {}; }
        coroutine::SuspendAlways final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coroutine::Handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Ownership of the coroutine frame passes to the scheduler.
    Handle Release() { return std::exchange(handle_, nullptr); }

    // Awaiting a routine runs it as a child until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Identifies one started routine; stopping a finished or stopped routine does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace routine_detail {
// Base of the simple waits: records the wait in the awaiting routine's promise.
template <class Derived>
struct Awaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { handle.promise().wait = static_cast<const Derived*>(this)->Make(); }
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

struct WaitForSeconds : routine_detail::Awaiter<WaitForSeconds> {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    RoutineWait Make() const;
};
struct WaitForSecondsRealtime : routine_detail::Awaiter<WaitForSecondsRealtime> {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    RoutineWait Make() const;
};
struct NextFrame : routine_detail::Awaiter<NextFrame> {
    RoutineWait Make() const;
};
struct EndOfFrame : routine_detail::Awaiter<EndOfFrame> {
    RoutineWait Make() const;
};
struct WaitUntil : routine_detail::Awaiter<WaitUntil> {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    RoutineWait Make() const;
};

// The engine's routine scheduler.
class Routines {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(const Component& owner);
    // Resumes every routine whose wait is over (end-of-frame waits only when `endOfFrame`).
    static void ResumeDue(bool endOfFrame);
    static std::size_t RunningCount();
    static void Reset();
};

}  // namespace platform
