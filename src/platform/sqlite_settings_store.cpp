#include "platform/sqlite_settings_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/chrono.h>
#include <fmt/std.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <optional>

#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// How long to wait for another instance of the game that holds the file for a moment.
constexpr int kBusyTimeoutMs = 2000;
// FULL syncs the journal at every commit, so a written setting also survives a power cut.
constexpr const char* kSynchronousPragma = "PRAGMA synchronous = FULL";
// No declared type on `value`: SQLite then keeps each value's own storage class (integer, real,
// text), which is how the store remembers the type of every key.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
// SQLite's companion files, which belong to the main file and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

using ValueMap = std::map<std::string, SettingsStore::Value, std::less<>>;

// Extended result codes keep the primary code in their low byte.
constexpr int kPrimaryResultMask = 0xff;

bool IsHeldByAnotherProgram(const SQLite::Exception& error) {
    const int primary = error.getErrorCode() & kPrimaryResultMask;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

bool AnyExists(const fs::path& path) {
    std::error_code ignored;
    if (fs::exists(path, ignored)) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::exists(WithSuffix(path, suffix), ignored)) return true;
    }
    return false;
}

// Renames `file` and its companion files to a name no file has yet; none when that fails.
std::optional<fs::path> MoveAside(const fs::path& file) {
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::time(nullptr)));
    fs::path aside = WithSuffix(file, ".corrupt-" + stamp);
    for (int attempt = 2; AnyExists(aside); ++attempt) {
        aside = WithSuffix(file, fmt::format(".corrupt-{}-{}", stamp, attempt));
    }
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        LogError("Cannot move the settings file {} aside: {}", file, error.message());
        return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (!fs::exists(companion, error)) continue;
        // A journal left behind would be replayed into the fresh file.
        fs::rename(companion, WithSuffix(aside, suffix), error);
        if (error) {
            LogError("Cannot move {} aside: {}", companion, error.message());
            return std::nullopt;
        }
    }
    return aside;
}

// One stored row as a value of the store, or none (with a warning) for what the store never writes.
std::optional<SettingsStore::Value> DecodeRow(const std::string& key, const SQLite::Column& column) {
    switch (column.getType()) {
        case SQLITE_INTEGER: {
            const std::int64_t value = column.getInt64();
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                return static_cast<int>(value);
            }
            break;
        }
        case SQLITE_FLOAT: {
            const double value = column.getDouble();
            if (!std::isfinite(value) || std::fabs(value) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(value);
            }
            break;
        }
        case SQLITE_TEXT:
            return column.getString();
        default:
            break;
    }
    LogWarning("Ignoring the stored setting {}: not an integer, float or string this game writes", key);
    return std::nullopt;
}

class SqliteSettingsStore final : public SettingsStore {
public:
    explicit SqliteSettingsStore(fs::path file) : file_(std::move(file)) { Open(); }

private:
    const Value* Find(std::string_view key) const override;
    void Write(std::string_view key, Value value) override;

    void Open();
    // Opens the file, checks it and reads every value; throws SQLite::Exception when it cannot.
    void OpenAndLoad();
    void Close();
    void Persist(const std::string& key, const Value& value);

    fs::path file_;
    ValueMap cache_;
    std::unique_ptr<SQLite::Database> db_;
    std::unique_ptr<SQLite::Statement> upsert_;  // declared after db_: must close first
};

const SettingsStore::Value* SqliteSettingsStore::Find(std::string_view key) const {
    const auto found = cache_.find(key);
    return found == cache_.end() ? nullptr : &found->second;
}

void SqliteSettingsStore::Write(std::string_view key, Value value) {
    const auto [entry, inserted] = cache_.insert_or_assign(std::string(key), std::move(value));
    Persist(entry->first, entry->second);
}

void SqliteSettingsStore::Open() {
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    try {
        OpenAndLoad();
        return;
    } catch (const SQLite::Exception& error) {
        Close();
        if (IsHeldByAnotherProgram(error)) {
            LogWarning(
                "The settings file {} is held by another program ({}); settings will last for this run only",
                file_, error.what());
            return;
        }
        if (!fs::exists(file_, ignored)) {
            LogError("Cannot create the settings file {} ({}); settings will last for this run only", file_,
                     error.what());
            return;
        }
        LogWarning("The settings file {} cannot be read ({})", file_, error.what());
    }
    const std::optional<fs::path> aside = MoveAside(file_);
    if (!aside) {
        LogError("Settings will last for this run only; {} is left as it is", file_);
        return;
    }
    LogWarning("Moved the unreadable settings file to {}; starting with fresh settings", *aside);
    try {
        OpenAndLoad();
    } catch (const SQLite::Exception& error) {
        Close();
        LogError("Cannot create the settings file {} ({}); settings will last for this run only", file_,
                 error.what());
    }
}

void SqliteSettingsStore::OpenAndLoad() {
    auto db = std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kBusyTimeoutMs);
    std::string check = db->execAndGet("PRAGMA quick_check").getString();
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');
        throw SQLite::Exception("integrity check failed: " + check, SQLITE_CORRUPT);
    }
    const std::string journal = db->execAndGet("PRAGMA journal_mode = WAL").getString();
    if (journal != "wal") LogWarning("The settings file {} keeps journal mode {}", file_, journal);
    db->exec(kSynchronousPragma);
    db->exec(kCreateTable);

    ValueMap loaded;
    SQLite::Statement select(*db, kSelectAll);
    while (select.executeStep()) {
        std::string key = select.getColumn(0).getString();
        if (auto value = DecodeRow(key, select.getColumn(1)))
            loaded.insert_or_assign(std::move(key), std::move(*value));
    }
    upsert_ = std::make_unique<SQLite::Statement>(*db, kUpsert);
    db_ = std::move(db);
    cache_ = std::move(loaded);
}

void SqliteSettingsStore::Close() {
    upsert_.reset();
    db_.reset();
}

void SqliteSettingsStore::Persist(const std::string& key, const Value& value) {
    if (!upsert_) return;
    try {
        // The cache owns both strings until the next write, so they need no copy.
        upsert_->bindNoCopy(1, key);
        std::visit(
            [this](const auto& typed) {
                using T = std::decay_t<decltype(typed)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    upsert_->bindNoCopy(2, typed);
                } else if constexpr (std::is_same_v<T, float>) {
                    upsert_->bind(2, static_cast<double>(typed));
                } else {
                    upsert_->bind(2, typed);
                }
            },
            value);
        upsert_->exec();
    } catch (const SQLite::Exception& error) {
        LogError("Cannot save the setting {} to {}: {}", key, file_, error.what());
    }
    upsert_->tryReset();
    upsert_->clearBindings();
}

}  // namespace

std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteSettingsStore>(file);
}

}  // namespace platform
