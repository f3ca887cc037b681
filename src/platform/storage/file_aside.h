#pragma once
// Keeping a file the game cannot use: it is renamed to "<file>.corrupt-<UTC time>" (then "-2", "-3",
// ... when that name is taken), beside where it was, so that a fresh one can start and the old
// bytes stay for whoever wants to look, never overwritten. Any thread.
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// Moves `file`, and the files named after it with each of `companionSuffixes` that exist, to a name
// no file has yet; answers the new name of `file`, or none (with an error logged) when a rename
// fails.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file,
                                                   std::span<const std::string_view> companionSuffixes = {});

}  // namespace platform
