#include "platform/storage/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/child_process.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using platform::DataFolderLock;
using testing_support::TempFolder;

TEST(DataFolderLockTest, OneCopyPerFolderUntilItLetsGo) {
    TempFolder data, other;
    auto first = DataFolderLock::Acquire(data.Path() / "level-eater");
    ASSERT_TRUE(first && first->held());

    testing_support::LogCapture log;
    EXPECT_FALSE(DataFolderLock::Acquire(data.Path() / "level-eater"));
    const auto errors = log.AtLeast(spdlog::level::err);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "another Level Eater is using " + (data.Path() / "level-eater").string());

    const auto elsewhere = DataFolderLock::Acquire(other.Path());
    EXPECT_TRUE(elsewhere && elsewhere->held());

    first.reset();
    const auto again = DataFolderLock::Acquire(data.Path() / "level-eater");
    EXPECT_TRUE(again && again->held());
}

TEST(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
    TempFolder data;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const auto lock = DataFolderLock::Acquire(data.Path());
        const char held = lock && lock->held() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    EXPECT_FALSE(DataFolderLock::Acquire(data.Path()));

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    const auto lock = DataFolderLock::Acquire(data.Path());
    EXPECT_TRUE(lock && lock->held());
}

// Nothing can be saved there, so a second copy could lose nothing: the game is not refused.
TEST(DataFolderLockTest, AReadOnlyFolderIsNotRefused) {
    TempFolder folders;
    const auto empty = folders.Path() / "empty";
    const auto withLockFile = folders.Path() / "with-lock-file";
    std::filesystem::create_directories(empty);
    std::filesystem::create_directories(withLockFile);
    std::ofstream(withLockFile / DataFolderLock::kFileName).flush();
    const auto outcome = testing_support::RunInChild([&] {
        if (!testing_support::MakeReadOnly(folders.Path()))
            testing_support::SkipChild("cannot make a folder read-only");
        const auto unguarded = DataFolderLock::Acquire(empty);
        EXPECT_TRUE(unguarded && !unguarded->held());
        const auto guarded = DataFolderLock::Acquire(withLockFile);
        EXPECT_TRUE(guarded && guarded->held());
    });
    if (outcome == testing_support::ChildOutcome::Skipped)
        GTEST_SKIP() << "no way to make a folder read-only here";
    EXPECT_EQ(outcome, testing_support::ChildOutcome::Passed);
}

}  // namespace
