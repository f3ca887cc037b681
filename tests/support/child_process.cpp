/*
 * Runs a test body in a forked process, turns the way it ended into an outcome, and gives that
 * process means to restrict its own filesystem. The exit code carries the result to the parent: 0
 * for passed, 77 for skipped, and any other code or a death by signal for failed. The mount
 * helpers first move the process into its own mount namespace, and making a folder read-only falls
 * back on permissions if mounting is refused.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

constexpr int kSkippedExit = 77;
constexpr uid_t kNobody = 65534;

bool EnterOwnMountNamespace() {
    // Each process has its own copy, and a forked child starts with the parent's value. Setting it
    // only after both calls succeeded lets a failed attempt be repeated.
    static bool entered = false;
    if (entered) return true;
    if (unshare(CLONE_NEWNS) != 0) return false;
    // Mounts made from here on stay in this namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    entered = true;
    return true;
}

bool DropWritePermission(const fs::path& folder) {
    // Readable by anyone, writable by no one; as root that binds only once root is given up.
    using fs::perms;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        const bool isFolder = entry.is_directory(error);
        // Folders keep their read and execute bits, without which the iterator could not descend
        // into them afterwards.
        fs::permissions(entry.path(), isFolder ? perms(0555) : perms(0444), error);
    }
    fs::permissions(folder, perms(0555), error);
    if (error) return false;
    // The group goes first, because a process that has given up root may no longer change it.
    return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

}  // namespace

ChildOutcome RunInChild(const std::function<void()>& body) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "cannot fork";
        return ChildOutcome::Failed;
    }
    if (child == 0) {
        body();
        std::fflush(nullptr);
        // _exit skips the exit handlers and static destructors inherited from the parent, and does
        // not flush, hence the flush before it.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return ChildOutcome::Failed;
    switch (WEXITSTATUS(status)) {
        case 0:
            return ChildOutcome::Passed;
        case kSkippedExit:
            return ChildOutcome::Skipped;
        default:
            return ChildOutcome::Failed;
    }
}

void SkipChild(std::string_view why) {
    std::cout << "skipped in the child: " << why << std::endl;
    _exit(kSkippedExit);
}

bool MountTmpfs(const fs::path& folder, std::size_t bytes) {
    if (!EnterOwnMountNamespace()) return false;
    const std::string options = "size=" + std::to_string(bytes);
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

bool MakeReadOnly(const fs::path& folder) {
    // The folder is bound onto itself to become a mount point; the remount then makes only that
    // mount read-only, not the filesystem beneath it.
    if (EnterOwnMountNamespace() && mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
        mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) {
        return true;
    }
    return DropWritePermission(folder);
}

}  // namespace testing_support
