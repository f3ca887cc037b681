#pragma once
// The persistent stored-settings store: one SQLite file in WAL journal mode, read whole into memory
// when opened so that reads never touch the disk. Every write is committed (and synced) before it
// returns, so a crash loses nothing written before it. A corrupt or unreadable file is moved aside as
// "<file>.corrupt-<UTC time>" with a warning and a fresh file is started; it is never overwritten.
// When no file can be used at all (the folder cannot be written, another program holds the file) the
// store still works but keeps its values for this run only, and says so in the log.
// Opening never throws. Main thread only.
#include <filesystem>
#include <memory>

#include "platform/settings_store.h"

namespace platform {

// The store's file name inside the data folder.
inline constexpr const char* kSettingsFileName = "prefs.sqlite3";

std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const std::filesystem::path& file);

}  // namespace platform
