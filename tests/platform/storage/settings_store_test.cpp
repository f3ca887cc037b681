#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/storage/memory_settings_store.h"
#include "platform/storage/sqlite_settings_store.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;
using testing_support::LogCapture;
using testing_support::TempFolder;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Keys and values that must be stored exactly as given: quotes and SQL in keys, a zero byte, text
// outside ASCII, a text as long as the leaderboard record.
const std::vector<std::pair<std::string, std::string>>& AwkwardStrings() {
    static const std::vector<std::pair<std::string, std::string>> cases = {
        {"KeyUtils.PlayerName", ""},
        {"it's'); DROP TABLE settings; --", "value with 'quotes' and \"more\""},
        {"", "the empty key"},
        {"zero", std::string("a\0b", 3)},
        {"unicode \xC3\xA9\xE2\x9C\x93", "\xF0\x9F\x8E\xAE"},
        {"long", std::string(300'000, 'x')},
    };
    return cases;
}

struct MemoryStore {
    std::unique_ptr<SettingsStore> Open() { return std::make_unique<platform::MemorySettingsStore>(); }
};

struct SqliteStore {
    TempFolder folder;
    std::unique_ptr<SettingsStore> Open() {
        return platform::OpenSqliteSettingsStore(folder.Path() / platform::kSettingsFileName);
    }
};

template <class Factory>
class SettingsStoreContract : public ::testing::Test {
protected:
    Factory factory;
};
using StoreKinds = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(SettingsStoreContract, StoreKinds);

TYPED_TEST(SettingsStoreContract, ValuesAreTypedPerKey) {
    auto store = this->factory.Open();
    EXPECT_FALSE(store->HasKey("Rate"));
    EXPECT_EQ(store->GetInt("Rate"), std::nullopt);

    store->SetInt("Rate", 1);
    store->SetFloat("TroasCache", 0.125f);
    store->SetString("KeyUtils.PlayerData", R"({"0":120})");

    EXPECT_EQ(store->GetInt("Rate"), 1);
    EXPECT_EQ(store->GetFloat("TroasCache"), 0.125f);
    EXPECT_EQ(store->GetString("KeyUtils.PlayerData"), R"({"0":120})");
    // Another type than the key holds reads as absent, though the key exists.
    EXPECT_EQ(store->GetString("Rate"), std::nullopt);
    EXPECT_EQ(store->GetFloat("Rate"), std::nullopt);
    EXPECT_EQ(store->GetInt("TroasCache"), std::nullopt);
    EXPECT_EQ(store->GetInt("KeyUtils.PlayerData"), std::nullopt);
    EXPECT_TRUE(store->HasKey("Rate"));
}

TYPED_TEST(SettingsStoreContract, AWriteOfAnotherTypeReplacesValueAndType) {
    auto store = this->factory.Open();
    store->SetInt("k", 5);
    store->SetString("k", "five");
    EXPECT_EQ(store->GetInt("k"), std::nullopt);
    EXPECT_EQ(store->GetString("k"), "five");
    store->SetFloat("k", 5.5f);
    EXPECT_EQ(store->GetString("k"), std::nullopt);
    EXPECT_EQ(store->GetFloat("k"), 5.5f);
}

TYPED_TEST(SettingsStoreContract, KeysAreExactAndCaseSensitive) {
    auto store = this->factory.Open();
    store->SetInt("TutorialEnable", 1);
    for (const char* other :
         {"tutorialenable", "TUTORIALENABLE", "TutorialEnable ", "KeyUtils.TutorialEnable"}) {
        EXPECT_FALSE(store->HasKey(other)) << other;
    }
}

TYPED_TEST(SettingsStoreContract, StringsAndKeysAreKeptExactly) {
    auto store = this->factory.Open();
    for (const auto& [key, value] : AwkwardStrings()) store->SetString(key, value);
    for (const auto& [key, value] : AwkwardStrings()) EXPECT_EQ(store->GetString(key), value) << key;
}

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> Open() { return platform::OpenSqliteSettingsStore(file); }
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }
    // A closed store file of several pages.
    void WriteSomeValues() {
        auto store = Open();
        for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }

    TempFolder folder;
    fs::path file = folder.Path() / platform::kSettingsFileName;
};

TEST_F(SqliteSettingsStoreTest, EveryValueSurvivesReopen) {
    {
        auto store = Open();
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetFloat("tenth", 0.1f);
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetInt("retyped", 3);
        store->SetString("retyped", "three");
        store->SetInt("overwritten", 1);
        store->SetInt("overwritten", 2);
        for (const auto& [key, value] : AwkwardStrings()) store->SetString(key, value);
        // The journal is the write-ahead log.
        EXPECT_TRUE(fs::exists(fs::path(file) += "-wal"));
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store->GetInt("retyped"), std::nullopt);
    EXPECT_EQ(store->GetString("retyped"), "three");
    EXPECT_EQ(store->GetInt("overwritten"), 2);
    for (const auto& [key, value] : AwkwardStrings()) EXPECT_EQ(store->GetString(key), value) << key;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedSettingsFile : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

constexpr std::streamoff kPageSize = 4096;

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSettingsFile,
    ::testing::Values(
        Damage{
            "NotADatabase",
            [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "{\"0\":120}"; }},
        Damage{"HeaderOverwritten", [](const fs::path& f) { WriteBytes(f, std::string(64, '\x5A')); }},
        Damage{"SchemaPageOverwritten",
               [](const fs::path& f) { WriteBytes(f, std::string(kPageSize - 100, '\xAB'), 100); }},
        Damage{"DataPageOverwritten",
               [](const fs::path& f) { WriteBytes(f, std::string(kPageSize, '\xAB'), kPageSize); }},
        Damage{"Truncated", [](const fs::path& f) { fs::resize_file(f, kPageSize + kPageSize / 2); }},
        Damage{"SettingsTableOfAnotherShape",
               [](const fs::path& f) {
                   fs::remove(f);
                   SQLite::Database other(f, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                   other.exec("CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT, value)");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedSettingsFile, IsMovedAsideAndAFreshStoreStarts) {
    WriteSomeValues();
    GetParam().apply(file);
    const std::string damaged = ReadBytes(file);

    LogCapture log;
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("key0"));
        store->SetInt("after", 7);
    }
    EXPECT_FALSE(log.AtLeast(spdlog::level::warn).empty());
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);

    // The fresh file is sound: nothing more is moved and the new value is there.
    auto store = Open();
    EXPECT_EQ(store->GetInt("after"), 7);
    EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(SqliteSettingsStoreTest, ASecondDamagedFileNeverReplacesTheFirst) {
    std::vector<std::string> damaged;
    for (const char* text : {"first garbage", "second garbage"}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        damaged.emplace_back(text);
        Open();
    }
    std::vector<std::string> kept;
    for (const auto& path : AsideFiles()) kept.push_back(ReadBytes(path));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, damaged);
}

TEST_F(SqliteSettingsStoreTest, AnEmptyFileIsAnEmptyStoreAndSaysSo) {
    std::ofstream(file, std::ios::binary).flush();
    {
        LogCapture log;
        auto store = Open();
        store->SetInt("Rate", 1);
        store->SetInt("TutorialEnable", 1);
        EXPECT_EQ(log.AtLeast(spdlog::level::warn).size(), 1u);
    }
    EXPECT_TRUE(AsideFiles().empty());
    LogCapture log;
    EXPECT_EQ(Open()->GetInt("Rate"), 1);
    EXPECT_TRUE(log.AtLeast(spdlog::level::warn).empty());
}

TEST_F(SqliteSettingsStoreTest, AFolderThatCannotBeWrittenLeavesAStoreForThisRun) {
    const fs::path blocker = folder.Path() / "not-a-folder";
    std::ofstream(blocker) << "in the way";
    LogCapture log;
    auto store = platform::OpenSqliteSettingsStore(blocker / platform::kSettingsFileName);
    store->SetInt("Rate", 1);
    EXPECT_EQ(store->GetInt("Rate"), 1);
    EXPECT_EQ(log.AtLeast(spdlog::level::warn).size(), 1u);
    EXPECT_EQ(ReadBytes(blocker), "in the way");
}

// A long log is moved into the file itself soon after the commit that made it long, while the store
// is still open, and the file's pages are then synced.
TEST_F(SqliteSettingsStoreTest, ALongLogReachesTheFileItselfWhileTheStoreIsOpen) {
    auto store = Open();
    // Five megabytes: longer than the log is let grow.
    store->SetString("Coins", std::string(5 << 20, 'c'));
    const auto inMainFile = [this] {
        // Read without locks, ignoring the log: a look in the middle of the move may find pages
        // half-copied.
        try {
            SQLite::Database db("file:" + file.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
            return db.tableExists("settings") &&
                   db.execAndGet("SELECT count(*) FROM settings WHERE key = 'Coins'").getInt() == 1;
        } catch (const SQLite::Exception&) {
            return false;
        }
    };
    // Generous: the move follows a second after the commit, on a thread the machine may keep waiting.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!inMainFile() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(inMainFile());
}

bool ReadAll(int fd, void* buffer, std::size_t size) {
    auto* bytes = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = read(fd, bytes, size);
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// A child process writes numbered values and reports each one after its write returned; it is
// killed in the middle of its work. Every reported value must be in the file.
TEST_F(SqliteSettingsStoreTest, AKilledWriterLosesNothingItHadWritten) {
    constexpr int kReportsBeforeKill = 60;
    constexpr int kMaxWrites = 100'000;
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(reports[0]);
        auto store = Open();
        for (int i = 0; i < kMaxWrites; ++i) {
            store->SetInt("count" + std::to_string(i), i);
            store->SetString("text" + std::to_string(i), std::string(i % 500, 't'));
            if (write(reports[1], &i, sizeof i) != sizeof i) break;
        }
        _exit(0);
    }
    close(reports[1]);
    int last = -1;
    for (int report; last + 1 < kReportsBeforeKill && ReadAll(reports[0], &report, sizeof report);)
        last = report;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (int report; ReadAll(reports[0], &report, sizeof report);) last = report;
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
    ASSERT_GE(last + 1, kReportsBeforeKill);

    auto store = Open();
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(store->GetInt("count" + std::to_string(i)), i);
        ASSERT_EQ(store->GetString("text" + std::to_string(i)), std::string(i % 500, 't'));
    }
}

}  // namespace
