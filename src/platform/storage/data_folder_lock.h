#pragma once
// Keeps a second copy of the game off a data folder that one copy is using: two copies would each
// keep their own cache of the saved values and the last to write would silently undo the other's
// coins. The lock is an flock on kFileName in the folder, held while the object lives; the kernel
// drops it when the process dies, however it dies, so a crash never leaves the folder locked. The
// holder writes its process id into the file, so that what a killed run left behind can be told
// from a folder in use.
#include <filesystem>
#include <optional>

namespace platform {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "level-eater.lock";

    // Takes the lock on `folder` (made when missing). None, after logging "another Level Eater is
    // using <folder>", when another process holds it. A folder where no lock file can be made or
    // opened (read-only, full) is not guarded: the lock holds nothing then and says so in the log.
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder);

    // True when `folder` was locked by a process that has ended without removing it: its lock file
    // names a process that no longer runs, and nothing holds the lock. A folder without a lock
    // file, or whose lock a live process may still take, is never abandoned.
    static bool Abandoned(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // False when the folder could not be guarded.
    bool held() const { return fd_ >= 0; }

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace platform
