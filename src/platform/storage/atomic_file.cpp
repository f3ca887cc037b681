#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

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

// Makes the rename itself durable; the data is whole either way, so a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path partial = file;
    partial += ".partial";
    const int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return LastError();
    std::error_code error = WriteAll(fd, bytes);
    if (!error && fsync(fd) != 0) error = LastError();
    // close() can report a write the kernel deferred.
    if (close(fd) != 0 && !error) error = LastError();
    if (!error && rename(partial.c_str(), file.c_str()) != 0) error = LastError();
    if (error) {
        unlink(partial.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return {};
}

}  // namespace platform
