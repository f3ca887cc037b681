#include "platform/core/assert.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/core/engine_reset.h"
#include "platform/core/log.h"

namespace platform {

constinit thread_local bool assert_detail::onMainThread = false;

namespace {

struct LoggedPlaces {
    std::mutex mutex;
    std::set<std::pair<std::string, int>> places;
};

LoggedPlaces& Logged() {
    static LoggedPlaces logged;
    return logged;
}

const ResetRegistration kReset{ResetStage::ClearState, &ForgetOffMainThreadPlaces};

// Static initialisation runs on the thread that runs main().
const bool kMainThreadMarked = (assert_detail::onMainThread = true);

}  // namespace

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    // Straight to stderr: the log may be what broke, and the message must survive the abort.
    std::fflush(nullptr);
    std::fprintf(stderr, "%s:%d: broken contract: %s (%s)\n", file, line, message, condition);
    std::abort();
}

void OffMainThread(const char* file, int line) {
    {
        std::lock_guard lock(Logged().mutex);
        if (!Logged().places.emplace(file, line).second) return;
    }
    LogError("{}:{}: broken contract: main thread only, called from another thread", file, line);
}

void ForgetOffMainThreadPlaces() {
    std::lock_guard lock(Logged().mutex);
    Logged().places.clear();
}

}  // namespace platform
