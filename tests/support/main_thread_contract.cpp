#include "support/main_thread_contract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/assert.h"
#include "support/log_capture.h"

namespace testing_support {
namespace {

void RunOnAnotherThread(const std::function<void()>& call) {
    std::thread(call).join();
}

}  // namespace

void ExpectCaughtOffMainThread(std::initializer_list<MainThreadCall> calls) {
    for (const MainThreadCall& row : calls) {
        SCOPED_TRACE(row.name);
#ifdef NDEBUG
        platform::ForgetOffMainThreadPlaces();
        LogCapture log;
        RunOnAnotherThread(row.call);
        const std::vector<std::string> errors = log.AtLeast(spdlog::level::err);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& message) {
            return message.find("main thread only") != std::string::npos;
        })) << "nothing logged the broken contract";
#else
        EXPECT_DEATH(RunOnAnotherThread(row.call), "main thread only");
#endif
    }
}

}  // namespace testing_support
