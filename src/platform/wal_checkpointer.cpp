#include "platform/wal_checkpointer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace platform {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file, const std::string& vfs,
                                 std::chrono::milliseconds delay)
    : db_(std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE, 0, vfs)),
      delay_(delay),
      thread_() {
    // A connection learns that the file is in WAL mode by reading it; until then a checkpoint is a
    // quiet no-op.
    if (db_->execAndGet("PRAGMA journal_mode").getString() != "wal")
        throw SQLite::Exception("the file is not in WAL mode", SQLITE_MISUSE);
    thread_ = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
}

WalCheckpointer::~WalCheckpointer() = default;

void WalCheckpointer::Committed() {
    {
        std::lock_guard lock(mutex_);
        if (firstUnsynced_) return;
        firstUnsynced_ = std::chrono::steady_clock::now();
    }
    changed_.notify_all();
}

void WalCheckpointer::WaitUntilSynced() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !firstUnsynced_ && !syncing_; });
}

void WalCheckpointer::Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!changed_.wait(lock, stop, [this] { return firstUnsynced_.has_value(); })) break;
        // Commits that follow within the delay are synced by the same checkpoint.
        if (changed_.wait_until(lock, stop, *firstUnsynced_ + delay_, [] { return false; }) ||
            stop.stop_requested())
            break;
        firstUnsynced_.reset();
        syncing_ = true;
        lock.unlock();
        // Passive: it copies what it can without taking a lock from the writer, who never waits
        // for it. What it leaves (a commit made meanwhile) the next round takes.
        int logFrames = 0, checkpointed = 0;
        const int result = sqlite3_wal_checkpoint_v2(db_->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                     &logFrames, &checkpointed);
        lock.lock();
        syncing_ = false;
        if ((result != SQLITE_OK || checkpointed < logFrames) && !firstUnsynced_)
            firstUnsynced_ = std::chrono::steady_clock::now();
        changed_.notify_all();
    }
}

}  // namespace platform
