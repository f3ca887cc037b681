#pragma once
// LE_ASSERT(condition, message): a contract that a comment states ("main thread only", "a root
// object", "before the tween starts"), checked in debug builds, the sanitizer build among them: a
// broken one stops the program at once with the message and the place. Release builds compile the
// check away and go on with the fallback the code has (usually a logged message). Use it for misuse
// by our own code, never for bad data from outside (files, stored values, the network).
// LE_ASSERT_MAIN_THREAD() guards an operation that only the main thread may call.
#ifdef NDEBUG
#define LE_ASSERT(condition, message) static_cast<void>(0)
#else
#define LE_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::platform::AssertFailed(#condition, (message), __FILE__, __LINE__))
#endif
#define LE_ASSERT_MAIN_THREAD() LE_ASSERT(::platform::IsMainThreadForAssert(), "main thread only")

namespace platform {

[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
// MainThread::IsMainThread, without making every user of the assertion include the queue.
bool IsMainThreadForAssert();

}  // namespace platform
