#include "app/run_data_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/data_folder_lock.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A folder as a run leaves it, its lock file naming `owner`.
fs::path RunFolder(const fs::path& parent, const std::string& name, pid_t owner) {
    const fs::path folder = parent / name;
    fs::create_directories(folder / "cache");
    std::ofstream(folder / "prefs.sqlite3") << "saved";
    std::ofstream(folder / platform::DataFolderLock::kFileName) << owner << '\n';
    return folder;
}

// A killed run's folder goes at the next start; one in use, or not a run's, stays.
TEST(RunDataFolder, FoldersOfEndedRunsAreRemovedAndNoOther) {
    const testing_support::TempFolder parent;
    const pid_t ended = EndedProcess();
    const fs::path abandoned = RunFolder(parent.Path(), "level-eater-Ab3dEf", ended);
    const fs::path inUse = parent.Path() / "level-eater-InUse1";
    const auto lock = platform::DataFolderLock::Acquire(inUse);
    ASSERT_TRUE(lock && lock->held());
    const fs::path starting = parent.Path() / "level-eater-NoLock";
    fs::create_directories(starting);
    const fs::path otherName = RunFolder(parent.Path(), "level-eater-test-Ab3dEf", ended);
    const fs::path target = RunFolder(parent.Path(), "elsewhere", ended);
    fs::create_directory_symlink(target, parent.Path() / "level-eater-Linked");

    app::RunDataFolder::RemoveAbandoned(parent.Path());
    EXPECT_FALSE(fs::exists(abandoned));
    for (const fs::path& kept : {inUse, starting, otherName, target, parent.Path() / "level-eater-Linked"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_TRUE(fs::exists(target / "prefs.sqlite3"));
}

}  // namespace
