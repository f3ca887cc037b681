#pragma once
// Moves the settings file's write-ahead log into the file itself, syncing both to the disk, on a
// thread of its own. The store commits on the main thread without syncing: a commit is then only a
// write into the log, which a crash of the program cannot lose, while a sync can wait for a busy disk
// for tenths of a second, many frames. What is committed reaches the disk here, `delay` after the
// first commit since the last checkpoint, so a power cut loses at most that much.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace SQLite {
class Database;
}

namespace platform {

class WalCheckpointer {
public:
    // Opens a connection of its own to `file`, which must be in WAL mode; throws SQLite::Exception
    // when it cannot.
    WalCheckpointer(const std::filesystem::path& file, const std::string& vfs, std::chrono::milliseconds delay);
    // Finishes a checkpoint under way and stops; commits not yet checkpointed are left to the
    // writer's connection, which checkpoints when it closes.
    ~WalCheckpointer();

    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Called by the writer after each of its commits (any thread; it never waits for the disk).
    void Committed();
    // Blocks until every commit announced so far has been checkpointed.
    void WaitUntilSynced();

private:
    void Run(std::stop_token stop);

    std::unique_ptr<SQLite::Database> db_;
    const std::chrono::milliseconds delay_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    // When the oldest commit not yet checkpointed was made; none when all are.
    std::optional<std::chrono::steady_clock::time_point> firstUnsynced_;
    bool syncing_ = false;
    std::jthread thread_;  // last: stopped and joined before the members it uses go
};

}  // namespace platform
