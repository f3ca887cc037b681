#include "platform/core/main_thread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"

namespace platform {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Queue& Q() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> task) {
    std::lock_guard lock(Q().mutex);
    Q().tasks.push_back(std::move(task));
}

bool MainThread::IsMainThread() { return IsMainThreadForAssert(); }

void MainThread::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(Q().mutex);
        due.swap(Q().tasks);
    }
    for (auto& task : due) {
        try {
            task();
        } catch (const std::exception& e) {
            LogError("main-thread task failed: {}", e.what());
        } catch (...) {
            LogError("main-thread task failed");
        }
    }
}

void MainThread::Reset() {
    std::lock_guard lock(Q().mutex);
    Q().tasks.clear();
}

const ResetRegistration kReset{ResetStage::ClearState, &MainThread::Reset};

}  // namespace platform
