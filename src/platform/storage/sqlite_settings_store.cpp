#include "platform/storage/sqlite_settings_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/ranges.h>
#include <fmt/std.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/storage/file_aside.h"
#include "platform/core/worker_thread.h"
#include "platform/storage/wal_checkpointer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// At start-up and at quit the game may wait a moment for another program that holds the file.
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kCloseBusyTimeoutMs = 2000;
// During play a save never waits: a held lock keeps the value pending for a later attempt, made
// with the next write or after this many frames, whichever comes first.
constexpr int kPlayBusyTimeoutMs = 0;
constexpr int kFramesBetweenRetries = 30;
// A commit writes the log without syncing it, which a crash of the program cannot undo; the log is
// synced off the main thread, this long after a commit, so that a frame seldom waits for a busy disk
// (only once the log starts over, after every kCheckpointFrames pages written).
constexpr const char* kSynchronousPragma = "PRAGMA synchronous = NORMAL";
// Without worker threads (the browser's page) nothing could sync the log off the main thread, and
// the log's index would need shared memory that the page's files do not offer: there a rollback
// journal, each commit whole in the file when it returns, which the page then copies to lasting
// storage (platform/backend/web).
constexpr const char* kJournalMode = kWorkerThreads ? "wal" : "delete";
constexpr const char* kSynchronousWithoutLog = "PRAGMA synchronous = FULL";
constexpr std::chrono::milliseconds kSyncDelay{1000};
// SQLite's own default length of the log before it is moved into the file.
constexpr int kCheckpointFrames = 1000;
// No declared type on `value`: SQLite then keeps each value's own storage class (integer, real,
// text), which is how the store remembers the type of every key.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kTableColumns = "SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
// SQLite's companion files, which belong to the main file and move with it: a journal left behind
// would be replayed into the fresh file.
constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm"};
// Ways to read a file that cannot be opened for writing, best first: through its write-ahead log
// (which needs the log's index to be readable or creatable), then the main file alone (all a
// read-only folder without those companion files allows).
constexpr const char* kReadOnlyUriParameters[] = {"mode=ro&readonly_shm=1", "immutable=1"};

using ValueMap = std::map<std::string, SettingsStore::Value, std::less<>>;

// The commit hook: it replaces SQLite's own checkpoints, which would sync on the main thread.
int AfterCommit(void* checkpointer, sqlite3*, const char*, int logFrames) {
    static_cast<WalCheckpointer*>(checkpointer)->Committed(logFrames);
    return SQLITE_OK;
}

// Extended result codes keep the primary code in their low byte.
constexpr int kPrimaryResultMask = 0xff;

// SQLite's own answers that the file is not a settings database, as opposed to failures of the disk,
// the folder or the lock, which say nothing about the file.
bool IsNotASettingsDatabase(const SQLite::Exception& error) {
    switch (error.getErrorCode() & kPrimaryResultMask) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
            return true;
        default:
            return false;
    }
}

bool IsZeroByteFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) == 0 && !error;
}

// "file:" and the path with every byte outside the unreserved set percent-encoded, then `parameters`.
std::string FileUri(const fs::path& file, std::string_view parameters) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += fmt::format("%{:02X}", c);
        }
    }
    uri += '?';
    uri += parameters;
    return uri;
}

// One stored row as a value of the store, or none (with a warning) for a row without a value. A
// number the store's types cannot hold (an integer past 32 bits, a real past a float) is kept as
// its exact decimal text, as a blob is kept as its bytes, so that whoever reads the key sees that
// it is unusable and can keep a copy before replacing it.
std::optional<SettingsStore::Value> DecodeRow(const std::string& key, const SQLite::Column& column) {
    switch (column.getType()) {
        case SQLITE_INTEGER: {
            const std::int64_t value = column.getInt64();
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                return static_cast<int>(value);
            }
            return fmt::format("{}", value);
        }
        case SQLITE_FLOAT: {
            const double value = column.getDouble();
            if (!std::isfinite(value) || std::fabs(value) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(value);
            }
            return fmt::format("{}", value);  // the shortest text that reads back as the same double
        }
        case SQLITE_TEXT:
            return column.getString();
        case SQLITE_BLOB:
            // Kept as its bytes, so that whoever reads the key can see it is unusable and keep a copy.
            return std::string(static_cast<const char*>(column.getBlob()),
                               static_cast<std::size_t>(column.getBytes()));
        default:
            LogWarning("Ignoring the stored setting {}: it holds no value", key);
            return std::nullopt;
    }
}

// Every row of the settings table.
ValueMap LoadAll(SQLite::Database& db) {
    ValueMap loaded;
    SQLite::Statement select(db, kSelectAll);
    while (select.executeStep()) {
        std::string key = select.getColumn(0).getString();
        if (auto value = DecodeRow(key, select.getColumn(1)))
            loaded.insert_or_assign(std::move(key), std::move(*value));
    }
    return loaded;
}

// Throws, as SQLite's own "wrong schema" answer, when a settings table of another shape is there.
void CheckTableShape(SQLite::Database& db) {
    SQLite::Statement columns(db, kTableColumns);
    std::vector<std::pair<std::string, int>> found;
    while (columns.executeStep())
        found.emplace_back(columns.getColumn(0).getString(), columns.getColumn(1).getInt());
    const std::vector<std::pair<std::string, int>> expected = {{"key", 1}, {"value", 0}};
    if (!found.empty() && found != expected)
        throw SQLite::Exception("its settings table has other columns", SQLITE_SCHEMA);
}

class SqliteSettingsStore final : public SettingsStore {
public:
    SqliteSettingsStore(fs::path file, std::string vfs) : file_(std::move(file)), vfs_(std::move(vfs)) {
        Open();
    }
    ~SqliteSettingsStore() override;

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        keys.reserve(cache_.size());
        for (const auto& [key, value] : cache_) keys.push_back(key);
        return keys;
    }

    bool IsSaved(std::string_view key) const override {
        return cache_.find(key) != cache_.end() && pending_.find(key) == pending_.end();
    }

private:
    const Value* Find(std::string_view key) const override;
    void Write(std::string_view key, Value value) override;

    void Open();
    // Opens the file for writing, checks it and reads every value; throws SQLite::Exception when
    // it cannot.
    void OpenReadWrite();
    // Moves a file that is not a settings database aside and starts a fresh one.
    void ReplaceDamaged(const SQLite::Exception& why);
    // Reads what can be read of a file that cannot be written; the store then lives in memory.
    void LoadReadOnly(const SQLite::Exception& why);
    void Close();
    // Writes every pending key in one transaction; false (pending kept) when it cannot now.
    bool SavePending();
    // Counts frames on the main thread's queue until the next attempt, while anything is pending.
    void RetryInFrames(int frames);
    void BindValue(const Value& value);

    fs::path file_;
    std::string vfs_;
    ValueMap cache_;
    std::set<std::string, std::less<>> pending_;  // written to the cache, not (yet) to the file
    bool saveFailureWarned_ = false;
    bool retryQueued_ = false;
    // What a queued retry holds: it finds the store gone once this is.
    std::shared_ptr<SqliteSettingsStore*> self_ = std::make_shared<SqliteSettingsStore*>(this);
    std::unique_ptr<SQLite::Database> db_;
    std::unique_ptr<SQLite::Statement> upsert_;  // declared after db_: must close first
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

SqliteSettingsStore::~SqliteSettingsStore() {
    if (db_ && !pending_.empty()) {
        db_->setBusyTimeout(kCloseBusyTimeoutMs);
        if (!SavePending()) {
            LogError("Could not save {} to {}; these changes are lost: {}",
                     pending_.size() == 1 ? "a setting" : fmt::format("{} settings", pending_.size()), file_,
                     fmt::join(pending_, ", "));
        }
    }
    // The writer's connection, closed last, checkpoints what is left and syncs it.
    Close();
}

const SettingsStore::Value* SqliteSettingsStore::Find(std::string_view key) const {
    const auto found = cache_.find(key);
    return found == cache_.end() ? nullptr : &found->second;
}

void SqliteSettingsStore::Write(std::string_view key, Value value) {
    const auto [entry, inserted] = cache_.insert_or_assign(std::string(key), std::move(value));
    if (pending_.find(key) == pending_.end()) pending_.insert(entry->first);
    if (!db_) return;  // kept in memory: it stays pending, unsaved, for this run
    if (!SavePending() && !retryQueued_) RetryInFrames(kFramesBetweenRetries);
}

void SqliteSettingsStore::RetryInFrames(int frames) {
    retryQueued_ = true;
    MainThread::Post([store = std::weak_ptr(self_), frames] {
        const auto self = store.lock();
        if (!self) return;
        SqliteSettingsStore& me = **self;
        if (me.pending_.empty()) {
            me.retryQueued_ = false;
        } else if (frames > 1) {
            me.RetryInFrames(frames - 1);
        } else if (me.SavePending()) {
            me.retryQueued_ = false;
        } else {
            me.RetryInFrames(kFramesBetweenRetries);
        }
    });
}

void SqliteSettingsStore::Open() {
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    const bool empty = IsZeroByteFile(file_);
    try {
        OpenReadWrite();
        if (empty)
            LogWarning("The settings file {} was empty (0 bytes); starting with no saved settings", file_);
        return;
    } catch (const SQLite::Exception& error) {
        Close();
        if (IsNotASettingsDatabase(error)) {
            ReplaceDamaged(error);
        } else {
            LoadReadOnly(error);
        }
    }
}

void SqliteSettingsStore::OpenReadWrite() {
    auto db = std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kOpenBusyTimeoutMs, vfs_);
    // SQLite quietly opens a file it may not write read-only.
    if (sqlite3_db_readonly(db->getHandle(), "main") == 1)
        throw SQLite::Exception("the file or its folder cannot be written", SQLITE_READONLY);
    std::string check = db->execAndGet("PRAGMA quick_check").getString();
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');
        throw SQLite::Exception("integrity check failed: " + check, SQLITE_CORRUPT);
    }
    // Before anything is written, so that a file which is not ours is moved aside as it was.
    CheckTableShape(*db);
    const std::string journal =
        db->execAndGet(fmt::format("PRAGMA journal_mode = {}", kJournalMode)).getString();
    if (journal != kJournalMode) LogWarning("The settings file {} keeps journal mode {}", file_, journal);
    db->exec(kWorkerThreads ? kSynchronousPragma : kSynchronousWithoutLog);
    db->exec(kCreateTable);

    ValueMap loaded = LoadAll(*db);
    std::unique_ptr<WalCheckpointer> checkpointer;
    if (kWorkerThreads)
        checkpointer = std::make_unique<WalCheckpointer>(file_, vfs_, kSyncDelay, kCheckpointFrames);
    upsert_ = std::make_unique<SQLite::Statement>(*db, kUpsert);
    db->setBusyTimeout(kPlayBusyTimeoutMs);
    if (checkpointer) sqlite3_wal_hook(db->getHandle(), &AfterCommit, checkpointer.get());
    checkpointer_ = std::move(checkpointer);
    db_ = std::move(db);
    cache_ = std::move(loaded);
}

void SqliteSettingsStore::ReplaceDamaged(const SQLite::Exception& why) {
    LogWarning("The settings file {} is not a settings database ({})", file_, why.what());
    const std::optional<fs::path> aside = MoveFileAside(file_, kCompanionSuffixes);
    if (!aside) {
        LogError("Settings will last for this run only; {} is left as it is", file_);
        return;
    }
    LogWarning("Moved the unreadable settings file to {}; starting with fresh settings", *aside);
    try {
        OpenReadWrite();
    } catch (const SQLite::Exception& error) {
        Close();
        LogError("Cannot create the settings file {} ({}); settings will last for this run only", file_,
                 error.what());
    }
}

void SqliteSettingsStore::LoadReadOnly(const SQLite::Exception& why) {
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) {
        // SQLite only says it cannot open the file; a folder that is not there is the likelier cause.
        const fs::path folder = file_.parent_path();
        if (!fs::is_directory(folder, ignored)) {
            LogWarning("The data folder {} {}; settings will last for this run only", folder,
                       fs::exists(folder, ignored) ? "is a file, not a folder" : "cannot be made");
            return;
        }
        if (::access(folder.c_str(), W_OK) != 0) {
            LogWarning("The data folder {} cannot be written ({}); settings will last for this run only",
                       folder, std::generic_category().message(errno));
            return;
        }
        LogWarning("Cannot create the settings file {} ({}); settings will last for this run only", file_,
                   why.what());
        return;
    }
    for (const char* parameters : kReadOnlyUriParameters) {
        try {
            SQLite::Database db(FileUri(file_, parameters), SQLite::OPEN_READONLY | SQLite::OPEN_URI, 0,
                                vfs_);
            cache_ = LoadAll(db);
            LogWarning(
                "The settings file {} cannot be written ({}); playing on with the {} settings it holds, but "
                "changes will last for this run only. The file is left as it is",
                file_, why.what(), cache_.size());
            return;
        } catch (const SQLite::Exception&) {
            cache_.clear();
        }
    }
    LogWarning(
        "The settings file {} cannot be opened ({}); settings will last for this run only. The file is left "
        "as it is",
        file_, why.what());
}

void SqliteSettingsStore::Close() {
    if (db_) sqlite3_wal_hook(db_->getHandle(), nullptr, nullptr);
    checkpointer_.reset();
    upsert_.reset();
    db_.reset();
}

void SqliteSettingsStore::BindValue(const Value& value) {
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
}

bool SqliteSettingsStore::SavePending() {
    try {
        SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
        for (const std::string& key : pending_) {
            // The cache and the pending set own both strings until the next write: no copies needed.
            upsert_->bindNoCopy(1, key);
            BindValue(cache_.find(key)->second);
            upsert_->exec();
            upsert_->reset();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        upsert_->tryReset();
        upsert_->clearBindings();
        if (!saveFailureWarned_) {
            saveFailureWarned_ = true;
            LogWarning("Cannot save settings to {} for now ({}); they are kept and saved once it works again",
                       file_, error.what());
        }
        return false;
    }
    upsert_->clearBindings();
    if (saveFailureWarned_) {
        saveFailureWarned_ = false;
        LogInfo("Saved the {} settings that were waiting to {}", pending_.size(), file_);
    }
    pending_.clear();
    return true;
}

}  // namespace

std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const std::filesystem::path& file,
                                                       const std::string& vfs) {
    return std::make_unique<SqliteSettingsStore>(file, vfs);
}

}  // namespace platform
