#pragma once
// An SQLite VFS for tests that passes everything to SQLite's default VFS, except the faults a test
// switches on: writes that fail as on a full disk, and a count of the busy waits SQLite sleeps
// through. Open a store with kName to go through it. One instance at a time.
#include <atomic>

namespace testing_support {

class FaultySqliteVfs {
public:
    static constexpr const char* kName = "le-faulty";

    FaultySqliteVfs();  // registers the VFS on first use and clears the faults
    ~FaultySqliteVfs();
    FaultySqliteVfs(const FaultySqliteVfs&) = delete;
    FaultySqliteVfs& operator=(const FaultySqliteVfs&) = delete;

    // Every write, truncation and growth of the write-ahead log's index fails with SQLITE_FULL.
    void SetDiskFull(bool full);
    // How often SQLite slept waiting for a lock held by another connection.
    int Sleeps() const;
};

}  // namespace testing_support
