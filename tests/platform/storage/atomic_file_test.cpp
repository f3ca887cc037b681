#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::WriteFileAtomically;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t FileCount(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class AtomicFileTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    fs::path file = folder.Path() / "notifications.json";
    const std::string old = "{\"old\":true}";
    const std::string longer = std::string(20'000, 'n');
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeFilesLeavingNothingBeside) {
    EXPECT_FALSE(WriteFileAtomically(file, old));
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_FALSE(WriteFileAtomically(file, longer));
    EXPECT_EQ(ReadBytes(file), longer);
    EXPECT_FALSE(WriteFileAtomically(file, ""));
    EXPECT_EQ(ReadBytes(file), "");
    EXPECT_EQ(FileCount(folder.Path()), 1u);
}

// Whatever waits at the temporary name (a crash's leftover, a planted link to a file elsewhere or to
// a name not yet taken) is replaced, never written through.
TEST_F(AtomicFileTest, NeverWritesThroughWhatLiesAtTheTemporaryName) {
    const testing_support::TempFolder elsewhere;
    const fs::path outside = elsewhere.Path() / "outside";
    fs::path partial = file;
    partial += ".partial";
    enum class Occupant { StaleFile, LinkToAFile, DanglingLink };
    for (const Occupant occupant : {Occupant::StaleFile, Occupant::LinkToAFile, Occupant::DanglingLink}) {
        SCOPED_TRACE(static_cast<int>(occupant));
        fs::remove(outside);
        if (occupant == Occupant::StaleFile) std::ofstream(partial) << "leftover";
        if (occupant == Occupant::LinkToAFile) std::ofstream(outside) << "untouched";
        if (occupant != Occupant::StaleFile) fs::create_symlink(outside, partial);

        EXPECT_FALSE(WriteFileAtomically(file, old));
        EXPECT_EQ(ReadBytes(file), old);
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(FileCount(folder.Path()), 1u);
        EXPECT_EQ(fs::exists(outside), occupant == Occupant::LinkToAFile);
        if (occupant == Occupant::LinkToAFile) {
            EXPECT_EQ(ReadBytes(outside), "untouched");
        }
    }
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_FALSE(WriteFileAtomically(file, old));
    {
        const testing_support::FileSizeLimit limit(old.size() + 1);
        EXPECT_TRUE(WriteFileAtomically(file, longer));
    }
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(FileCount(folder.Path()), 1u);
    EXPECT_TRUE(WriteFileAtomically(folder.Path() / "no-such-folder" / "file", old));
}

TEST_F(AtomicFileTest, OnARealFullDiskTheOldFileStays) {
    const auto outcome = testing_support::RunInChild([&] {
        if (!testing_support::MountTmpfs(folder.Path(), 64 * 1024))
            testing_support::SkipChild("cannot mount a tmpfs");
        ASSERT_FALSE(WriteFileAtomically(file, old));
        EXPECT_TRUE(WriteFileAtomically(file, std::string(128 * 1024, 'n')));
        EXPECT_EQ(ReadBytes(file), old);
        EXPECT_EQ(FileCount(folder.Path()), 1u);
    });
    if (outcome == testing_support::ChildOutcome::Skipped) GTEST_SKIP() << "mounting is not allowed here";
    EXPECT_EQ(outcome, testing_support::ChildOutcome::Passed);
}

}  // namespace
