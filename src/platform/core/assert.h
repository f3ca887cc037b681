#pragma once
// LE_ASSERT(condition, message): a contract that a comment states ("main thread only", "a root
// object", "before the tween starts"), checked in debug builds, the sanitizer build among them: a
// broken one stops the program at once with the message and the place. Release builds compile the
// check away and go on with the fallback the code has (usually a logged message). Use it for misuse
// by our own code, never for bad data from outside (files, stored values, the network).
//
// LE_ASSERT_MAIN_THREAD() guards an operation that only the main thread may call. Debug builds stop
// as LE_ASSERT does. Release builds keep the check, a comparison of thread ids that costs nothing a
// frame can measure, log the broken contract once per place and go on: a call from a wrong thread
// is a race that may show nowhere else.
#ifdef NDEBUG
#define LE_ASSERT(condition, message) static_cast<void>(0)
#define LE_ASSERT_MAIN_THREAD()                                 \
    (::platform::IsMainThreadForAssert() ? static_cast<void>(0) \
                                         : ::platform::OffMainThread(__FILE__, __LINE__))
#else
#define LE_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::platform::AssertFailed(#condition, (message), __FILE__, __LINE__))
#define LE_ASSERT_MAIN_THREAD() LE_ASSERT(::platform::IsMainThreadForAssert(), "main thread only")
#endif

namespace platform {

[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);

namespace assert_detail {
// True on the thread that runs main() (assert.cpp marks it during static initialisation), false on
// every other one: the check reads a thread-local flag instead of asking for the thread's id.
extern constinit thread_local bool onMainThread;
}  // namespace assert_detail

// True on the thread that runs main(); MainThread::IsMainThread answers with it.
inline bool IsMainThreadForAssert() { return assert_detail::onMainThread; }
// Release builds: logs, the first time for this place, that another thread called a main-thread
// operation there.
void OffMainThread(const char* file, int line);
// Forgets the places logged, so each logs again (an engine reset does it).
void ForgetOffMainThreadPlaces();

}  // namespace platform
