#include "platform/storage/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {
constexpr mode_t kFileMode = 0644;

std::error_code LastError() {
    return {errno, std::system_category()};
}

std::error_code WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}
}  // namespace

std::error_code WriteNewFile(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, bytes);
    if (!error && fsync(fd) != 0) error = LastError();
    // close() can report a write the kernel deferred.
    if (close(fd) != 0 && !error) error = LastError();
    if (error) unlink(file.c_str());
    return error;
}

}  // namespace platform
