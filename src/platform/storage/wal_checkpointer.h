#pragma once
// Syncs the settings file's write-ahead log to the disk on a thread of its own, and moves the log into
// the file itself once it has grown long. The store commits on the main thread without syncing: a
// commit is then only a write into the log, which a crash of the program cannot lose, while a sync
// can wait for a busy disk for tenths of a second, many frames. What is committed reaches the disk
// here, `delay` after the first commit since the last sync, so a power cut loses at most that much.
//
// The log is moved into the file only past `checkpointFrames` pages because the writer starts the
// log over after each move, and SQLite syncs the new log's header then, on the writer's thread.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/core/worker_thread.h"

namespace SQLite {
class Database;
}

namespace platform {

class WalCheckpointer {
public:
    // Opens a connection of its own to `file`, which must be in WAL mode; throws SQLite::Exception
    // when it cannot.
    WalCheckpointer(const std::filesystem::path& file, const std::string& vfs, std::chrono::milliseconds delay,
                    int checkpointFrames);
    // Finishes a sync under way and stops; what is not synced yet is left to the writer's connection,
    // which checkpoints and syncs when it closes.
    ~WalCheckpointer();

    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Called by the writer after each of its commits, with the log's length in pages (any thread; it
    // never waits for the disk).
    void Committed(int logFrames);
    // Blocks until every commit announced so far has been synced.
    void WaitUntilSynced();

private:
    void Run(StopToken stop);
    // True when everything in the log is synced (and, for a checkpoint, in the file).
    bool SyncLog();
    bool Checkpoint();

    std::unique_ptr<SQLite::Database> db_;
    const std::chrono::milliseconds delay_;
    const int checkpointFrames_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    // When the oldest commit not yet synced was made; none when all are.
    std::optional<std::chrono::steady_clock::time_point> firstUnsynced_;
    int logFrames_ = 0;
    bool syncing_ = false;
    WorkerThread thread_;  // last: stopped and joined before the members it uses go
};

}  // namespace platform
