#include "platform/storage/wal_checkpointer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// The rows the database file itself holds, ignoring its write-ahead log: what a power cut would leave.
int RowsInMainFile(const fs::path& file) {
    SQLite::Database db("file:" + file.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    if (!db.tableExists("rows")) return 0;
    return db.execAndGet("SELECT count(*) FROM rows").getInt();
}

// A writer as the settings store sets one up: WAL, commits not synced, no checkpoints of its own.
struct Writer {
    explicit Writer(const fs::path& file) : db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
        db.exec("PRAGMA journal_mode = WAL");
        db.exec("PRAGMA synchronous = NORMAL");
        sqlite3_wal_autocheckpoint(db.getHandle(), 0);
        db.exec("CREATE TABLE rows (n)");
    }
    void Insert(int count) {
        SQLite::Statement insert(db, "INSERT INTO rows VALUES (?1)");
        for (int n = 0; n < count; ++n) {
            insert.bind(1, n);
            insert.exec();
            insert.reset();
        }
    }
    SQLite::Database db;
};

TEST(WalCheckpointer, MovesWhatWasCommittedIntoTheFileWhileTheWriterGoesOn) {
    TempFolder folder;
    const fs::path file = folder.Path() / "store.sqlite3";
    Writer writer(file);
    writer.Insert(500);
    // The commits are in the log only until the checkpointer has run.
    ASSERT_EQ(RowsInMainFile(file), 0);

    // Any log is long enough here to be moved into the file.
    platform::WalCheckpointer checkpointer(file, {}, std::chrono::milliseconds(0), 1);
    checkpointer.Committed(1);
    checkpointer.WaitUntilSynced();
    EXPECT_EQ(RowsInMainFile(file), 500);

    // The writer holds no lock of the checkpointer's: it commits again, and that round is synced too.
    writer.Insert(300);
    checkpointer.Committed(1);
    checkpointer.WaitUntilSynced();
    EXPECT_EQ(RowsInMainFile(file), 800);
}

}  // namespace
