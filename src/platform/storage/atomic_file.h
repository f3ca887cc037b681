#pragma once
// Replacing a file whole or not at all. The bytes go to a file beside the target, which is flushed
// and synced to the disk before it is renamed over the target (and the folder synced after), so a
// full disk, an I/O error or a crash at any moment leaves either the old file or the new one, never
// a part of either. Any thread; two writers must not replace the same file at once.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// Empty on success. On failure the target is as it was and nothing is left beside it.
std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
