#pragma once
// The stored settings on an SQLite file in a fresh temporary folder, for as long as the object
// lives; the in-memory store comes back afterwards.
#include <filesystem>

#include "platform/storage/player_prefs.h"
#include "platform/storage/sqlite_settings_store.h"
#include "support/temp_folder.h"

namespace bench_support {

class TemporarySqlitePrefs {
public:
    TemporarySqlitePrefs() { Install(); }
    ~TemporarySqlitePrefs() { platform::PlayerPrefs::UseMemoryStore(); }
    TemporarySqlitePrefs(const TemporarySqlitePrefs&) = delete;
    TemporarySqlitePrefs& operator=(const TemporarySqlitePrefs&) = delete;

    std::filesystem::path File() const { return folder_.Path() / platform::kSettingsFileName; }
    // Opens the file again (after the memory store stood in, or to measure opening).
    void Install() const { platform::PlayerPrefs::Install(platform::OpenSqliteSettingsStore(File())); }

private:
    testing_support::TempFolder folder_;
};

}  // namespace bench_support
