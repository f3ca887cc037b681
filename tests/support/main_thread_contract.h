#pragma once
// Proves that operations documented "main thread only" check it: each call runs on a thread of its
// own, where a debug build must stop with the broken contract (a death test) and a release build
// must log it and go on.
#include <functional>
#include <initializer_list>

namespace testing_support {

struct MainThreadCall {
    const char* name;
    std::function<void()> call;
};

// Expects every call to be caught off the main thread; a failure names the call.
void ExpectCaughtOffMainThread(std::initializer_list<MainThreadCall> calls);

}  // namespace testing_support
