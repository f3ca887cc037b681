#include "platform/core/assert.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/main_thread.h"

namespace platform {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    // Straight to stderr: the log may be what broke, and the message must survive the abort.
    std::fflush(nullptr);
    std::fprintf(stderr, "%s:%d: broken contract: %s (%s)\n", file, line, message, condition);
    std::abort();
}

bool IsMainThreadForAssert() { return MainThread::IsMainThread(); }

}  // namespace platform
