#pragma once
// Runs part of a test in a forked child, for what must not reach the test process itself: a
// filesystem mounted in a mount namespace of the child's own, dropped privileges, a crash. The
// child's expectations are reported as usual; the parent learns how it ended.
#include <filesystem>
#include <functional>
#include <string_view>

namespace testing_support {

enum class ChildOutcome { Passed, Failed, Skipped };

// Forks, runs `body` in the child and waits for it: Passed when the body raised no test failure,
// Skipped when it called SkipChild, Failed otherwise (a failure, a crash, another exit).
ChildOutcome RunInChild(const std::function<void()>& body);

// In the child: ends it as skipped, saying why.
[[noreturn]] void SkipChild(std::string_view why);

// In the child: mounts an empty tmpfs of `bytes` over `folder`, in a mount namespace of the child's
// own, so nothing outside sees it and it goes with the child. False where mounting is not allowed.
bool MountTmpfs(const std::filesystem::path& folder, std::size_t bytes);

// In the child: makes `folder` and all below it read-only for the child, even when it runs as root
// (a read-only bind mount in its own namespace, else dropping root and taking write permission
// away). Once only per child. False when neither can be done.
bool MakeReadOnly(const std::filesystem::path& folder);

}  // namespace testing_support
