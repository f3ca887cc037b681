#pragma once
// Writing a file that must not exist yet. The name is created afresh (O_EXCL | O_NOFOLLOW), so a
// file or a link someone placed there is never written through, truncated or replaced: the one
// way this game creates a file in a folder others may write to. Any thread.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// Empty on success, with the bytes flushed and synced to the disk. EEXIST when the name is taken
// (a link there included); on any other failure nothing is left at the name.
std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
