// The SQLite settings store when the disk, the folder or the lock will not let it work: the saved
// values are never given up for lost, and nothing waits during play.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/main_thread.h"
#include "platform/storage/sqlite_settings_store.h"
#include "support/child_process.h"
#include "support/faulty_sqlite_vfs.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;
using testing_support::ChildOutcome;
using testing_support::FaultySqliteVfs;
using testing_support::LogCapture;
using testing_support::TempFolder;

constexpr const char* kCoins = "KeyUtils.PlayerData";
constexpr const char* kCoinsText = R"({"0":120})";

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files that a store moved aside.
std::vector<std::string> AsideFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos) names.push_back(std::move(name));
    }
    return names;
}

std::size_t Warnings(const LogCapture& log) {
    return log.AtLeast(spdlog::level::warn).size();
}

class SettingsStoreFaults : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> Open() {
        return platform::OpenSqliteSettingsStore(file, FaultySqliteVfs::kName);
    }
    // A closed store holding the player's coins and a flag.
    void SaveTheGame() {
        auto store = Open();
        store->SetString(kCoins, kCoinsText);
        store->SetInt("TutorialEnable", 1);
    }
    void ExpectTheSavedGame(const SettingsStore& store) {
        EXPECT_EQ(store.GetString(kCoins), kCoinsText);
        EXPECT_EQ(store.GetInt("TutorialEnable"), 1);
    }

    FaultySqliteVfs vfs;
    TempFolder folder;
    fs::path file = folder.Path() / platform::kSettingsFileName;
};

// Start-up on a disk with no room left: the file is read, not taken for damage.
TEST_F(SettingsStoreFaults, AFullDiskAtStartUpReadsTheFileAndLeavesItAlone) {
    SaveTheGame();
    const std::string saved = ReadBytes(file);
    vfs.SetDiskFull(true);
    {
        LogCapture log;
        auto store = Open();
        ExpectTheSavedGame(*store);
        store->SetString(kCoins, R"({"0":125})");  // kept for this run
        store->SetInt("Rate", 1);
        EXPECT_EQ(store->GetString(kCoins), R"({"0":125})");
        EXPECT_EQ(Warnings(log), 1u);
    }
    vfs.SetDiskFull(false);
    EXPECT_TRUE(ReadBytes(file) == saved) << "the file was changed";
    EXPECT_TRUE(AsideFiles(folder.Path()).empty());
    ExpectTheSavedGame(*Open());
}

struct SaveFault {
    const char* name;
    // Starts the fault; the returned function ends it.
    std::function<std::function<void()>(FaultySqliteVfs&, const fs::path&)> begin;
};
void PrintTo(const SaveFault& fault, std::ostream* out) {
    *out << fault.name;
}

class SaveFaults : public SettingsStoreFaults, public ::testing::WithParamInterface<SaveFault> {};

INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveFaults,
    ::testing::Values(SaveFault{"DiskFull",
                                [](FaultySqliteVfs& vfs, const fs::path&) {
                                    vfs.SetDiskFull(true);
                                    return std::function<void()>([&vfs] { vfs.SetDiskFull(false); });
                                }},
                      SaveFault{"LockHeldByAnotherProgram",
                                [](FaultySqliteVfs&, const fs::path& file) {
                                    auto other =
                                        std::make_shared<SQLite::Database>(file, SQLite::OPEN_READWRITE);
                                    other->exec("BEGIN IMMEDIATE");
                                    return std::function<void()>([other] { other->exec("ROLLBACK"); });
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveFaults, SavesWaitForNothingWarnOnceAndLandWithTheNextSave) {
    auto store = Open();
    const auto end = GetParam().begin(vfs, file);
    LogCapture log;
    for (int i = 0; i < 5; ++i) store->SetInt("count", i);
    store->SetString(kCoins, kCoinsText);
    EXPECT_EQ(store->GetInt("count"), 4);
    EXPECT_FALSE(store->IsSaved(kCoins));
    EXPECT_EQ(Warnings(log), 1u);
    EXPECT_EQ(vfs.Sleeps(), 0) << "a save waited for the lock";

    end();
    store->SetInt("Rate", 1);
    EXPECT_TRUE(store->IsSaved(kCoins));
    EXPECT_EQ(Warnings(log), 1u);
    const auto reader = platform::OpenSqliteSettingsStore(file);
    EXPECT_EQ(reader->GetInt("count"), 4);
    EXPECT_EQ(reader->GetString(kCoins), kCoinsText);
    EXPECT_EQ(reader->GetInt("Rate"), 1);
}

TEST_P(SaveFaults, WithoutAnotherSaveWhatWaitsLandsWithinHalfASecondOfFrames) {
    auto store = Open();
    const auto end = GetParam().begin(vfs, file);
    store->SetString(kCoins, kCoinsText);
    platform::MainThread::Drain();
    end();
    const auto stored = [&] { return platform::OpenSqliteSettingsStore(file)->GetString(kCoins); };
    EXPECT_EQ(stored(), std::nullopt);
    for (int frame = 0; frame < 30; ++frame) platform::MainThread::Drain();
    EXPECT_EQ(stored(), kCoinsText);
}

TEST_P(SaveFaults, WhatIsStillWaitingAtQuitIsSavedThen) {
    {
        auto store = Open();
        const auto end = GetParam().begin(vfs, file);
        store->SetString(kCoins, kCoinsText);
        end();
    }
    EXPECT_EQ(platform::OpenSqliteSettingsStore(file)->GetString(kCoins), kCoinsText);
}

// The real thing, where the system lets a test mount: a small tmpfs filled to the last byte.
TEST_F(SettingsStoreFaults, OnARealFullDiskTheSavedGameSurvives) {
    const ChildOutcome outcome = testing_support::RunInChild([&] {
        if (!testing_support::MountTmpfs(folder.Path(), 256 * 1024))
            testing_support::SkipChild("cannot mount a tmpfs");
        SaveTheGame();
        const fs::path filler = folder.Path() / "filler";
        {
            std::ofstream fill(filler, std::ios::binary);
            const std::string block(4096, 'f');
            while (fill.write(block.data(), block.size())) fill.flush();
        }
        const std::string saved = ReadBytes(file);
        {
            LogCapture log;
            auto store = Open();
            ExpectTheSavedGame(*store);
            store->SetInt("Rate", 1);
            EXPECT_EQ(Warnings(log), 1u);
        }
        EXPECT_TRUE(ReadBytes(file) == saved) << "the file was changed";
        EXPECT_TRUE(AsideFiles(folder.Path()).empty());
        fs::remove(filler);
        ExpectTheSavedGame(*Open());
    });
    if (outcome == ChildOutcome::Skipped) GTEST_SKIP() << "mounting is not allowed here";
    EXPECT_EQ(outcome, ChildOutcome::Passed);
}

TEST_F(SettingsStoreFaults, AReadOnlyFolderIsReadAndPlayGoesOnInMemory) {
    SaveTheGame();
    const std::string saved = ReadBytes(file);
    const ChildOutcome outcome = testing_support::RunInChild([&] {
        if (!testing_support::MakeReadOnly(folder.Path()))
            testing_support::SkipChild("cannot make a folder read-only");
        LogCapture log;
        auto store = platform::OpenSqliteSettingsStore(file);
        ExpectTheSavedGame(*store);
        store->SetInt("Rate", 1);
        store->SetString(kCoins, R"({"0":125})");
        EXPECT_EQ(store->GetInt("Rate"), 1);
        EXPECT_EQ(store->GetString(kCoins), R"({"0":125})");
        EXPECT_EQ(Warnings(log), 1u);
    });
    if (outcome == ChildOutcome::Skipped) GTEST_SKIP() << "no way to make a folder read-only here";
    EXPECT_EQ(outcome, ChildOutcome::Passed);
    EXPECT_TRUE(ReadBytes(file) == saved) << "the file was changed";
    EXPECT_TRUE(AsideFiles(folder.Path()).empty());
}

// A data folder that someone replaced with a file: the warning names the folder, and play goes on.
TEST_F(SettingsStoreFaults, ADataFolderThatIsAFileIsNamedAndPlayGoesOnInMemory) {
    const fs::path notAFolder = folder.Path() / "data";
    std::ofstream(notAFolder) << "a file\n";
    LogCapture log;
    auto store = platform::OpenSqliteSettingsStore(notAFolder / platform::kSettingsFileName);
    store->SetString(kCoins, kCoinsText);
    EXPECT_EQ(store->GetString(kCoins), kCoinsText);
    EXPECT_FALSE(store->IsSaved(kCoins));
    const auto warnings = log.AtLeast(spdlog::level::warn);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("is a file, not a folder"), std::string::npos) << warnings[0];
    EXPECT_EQ(ReadBytes(notAFolder), "a file\n");
}

TEST_F(SettingsStoreFaults, AnEmptyFolderThatCannotBeWrittenIsNamedAndPlayGoesOnInMemory) {
    const ChildOutcome outcome = testing_support::RunInChild([&] {
        if (!testing_support::MakeReadOnly(folder.Path()))
            testing_support::SkipChild("cannot make a folder read-only");
        LogCapture log;
        auto store = platform::OpenSqliteSettingsStore(file);
        store->SetString(kCoins, kCoinsText);
        EXPECT_EQ(store->GetString(kCoins), kCoinsText);
        const auto warnings = log.AtLeast(spdlog::level::warn);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("cannot be written"), std::string::npos) << warnings[0];
    });
    if (outcome == ChildOutcome::Skipped) GTEST_SKIP() << "no way to make a folder read-only here";
    EXPECT_EQ(outcome, ChildOutcome::Passed);
    EXPECT_FALSE(fs::exists(file));
}

// Rows another program wrote, of every storage class SQLite has.
TEST_F(SettingsStoreFaults, RowsOfEveryStorageClassReadAsTheStoreCanHoldThem) {
    {
        SQLite::Database other(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        other.exec(
            "INSERT INTO settings VALUES ('int', 120), ('real', 1.5), ('inf', 9e999), ('minusInf', -9e999), "
            "('blob', x'7B7D00FF'), ('wide', 4294967296), ('huge', 1e300), ('null', NULL)");
    }
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("int"), 120);
    EXPECT_EQ(store->GetFloat("real"), 1.5f);
    EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetFloat("minusInf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("blob"), std::string("{}\0\xFF", 4));
    // What no type of the store holds is kept as its text, for its reader to back up.
    EXPECT_EQ(store->GetString("wide"), "4294967296");
    EXPECT_EQ(store->GetString("huge"), "1e+300");
    EXPECT_FALSE(store->HasKey("null"));
    EXPECT_EQ(Warnings(log), 1u);
}

}  // namespace
