#include "platform/storage/wal_checkpointer.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace platform {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file, const std::string& vfs,
                                 std::chrono::milliseconds delay, int checkpointFrames)
    : db_(std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE, 0, vfs)),
      delay_(delay),
      checkpointFrames_(checkpointFrames) {
    // A connection learns that the file is in WAL mode, and opens the log, by reading the file; until
    // then a checkpoint is a quiet no-op and it has no log to sync.
    if (db_->execAndGet("PRAGMA journal_mode").getString() != "wal")
        throw SQLite::Exception("the file is not in WAL mode", SQLITE_MISUSE);
    db_->execAndGet("SELECT count(*) FROM sqlite_schema");
    thread_ = WorkerThread([this](StopToken stop) { Run(std::move(stop)); });
}

WalCheckpointer::~WalCheckpointer() = default;

void WalCheckpointer::Committed(int logFrames) {
    {
        std::lock_guard lock(mutex_);
        logFrames_ = logFrames;
        if (firstUnsynced_) return;
        firstUnsynced_ = std::chrono::steady_clock::now();
    }
    changed_.notify_all();
}

void WalCheckpointer::WaitUntilSynced() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !firstUnsynced_ && !syncing_; });
}

void WalCheckpointer::Run(StopToken stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!WaitUnlessStopped(changed_, lock, stop, [this] { return firstUnsynced_.has_value(); })) break;
        // Commits that follow within the delay are synced together.
        if (SleepUnlessStopped(changed_, lock, stop, *firstUnsynced_ + delay_)) break;
        const bool longLog = logFrames_ >= checkpointFrames_;
        firstUnsynced_.reset();
        syncing_ = true;
        lock.unlock();
        const bool synced = longLog ? Checkpoint() : SyncLog();
        lock.lock();
        syncing_ = false;
        if (!synced && !firstUnsynced_) firstUnsynced_ = std::chrono::steady_clock::now();
        changed_.notify_all();
    }
}

bool WalCheckpointer::SyncLog() {
    // The log as SQLite holds it open for this connection: syncing it through another descriptor
    // and closing that would drop the process's locks on the file.
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db_->getHandle(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK ||
        !log || !log->pMethods)
        return false;
    return log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK;
}

bool WalCheckpointer::Checkpoint() {
    // Passive: it copies what it can without taking a lock from the writer, who never waits for it,
    // and syncs the log before and the file after. A commit made meanwhile is left to the next round.
    int logFrames = 0, checkpointed = 0;
    const int result = sqlite3_wal_checkpoint_v2(db_->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                                 &checkpointed);
    return result == SQLITE_OK && checkpointed >= logFrames;
}

}  // namespace platform
