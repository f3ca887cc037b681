#pragma once
// The persistent stored-settings store: one SQLite file in WAL journal mode, read whole into memory
// when opened so that reads never touch the disk. Every write is committed before it returns, so a
// crash of the program loses nothing written before it; a thread of the store's own syncs the
// commits to the disk a second later (WalCheckpointer), so a power cut loses at most that second.
// Without worker threads (the browser's page) the file keeps a rollback journal instead, each
// commit synced before it returns.
//
// What happens when the file cannot be used as it should:
// - A file that is not a settings database (SQLite finds it is not a database or is corrupt, or its
//   settings table has another shape) is moved aside as "<file>.corrupt-<UTC time>" with a warning
//   and a fresh file is started; it is never overwritten.
// - Any other failure at opening (a full disk, an I/O error, a read-only folder, no permission,
//   another program holding the file) leaves the file alone: its values are read if it can be read
//   at all, and the store keeps every change in memory for this run only. One warning says so.
// - A write that cannot be saved (another program holds the lock, the disk is full) never waits: the
//   value stays in memory and is tried again with the next write, every half second of frames (on
//   the main thread's queue) and when the store closes. One warning is logged until saving works
//   again.
// - A file of zero bytes is used as an empty store, with a warning.
// Opening never throws. Main thread only.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/storage/settings_store.h"

namespace platform {

// The store's file name inside the data folder.
inline constexpr const char* kSettingsFileName = "prefs.sqlite3";

// `vfs` names the SQLite VFS the file is reached through; empty for SQLite's default (a test may
// register one that injects faults).
std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const std::filesystem::path& file,
                                                       const std::string& vfs = {});

}  // namespace platform
