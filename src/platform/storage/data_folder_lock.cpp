#include "platform/storage/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/log.h"

namespace platform {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / kFileName;
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder may still hold the lock file of an earlier run: an flock needs no writing.
    if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        LogInfo("The data folder {} cannot hold a lock file ({}); it is not guarded against a second copy",
                folder, std::strerror(errno));
        return DataFolderLock(-1);
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return DataFolderLock(fd);
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) {
        LogError("another Level Eater is using {}", folder.string());
        return std::nullopt;
    }
    LogInfo("The data folder {} cannot be locked ({}); it is not guarded against a second copy", folder,
            std::strerror(error));
    return DataFolderLock(-1);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    // Closing the last descriptor of the open file releases the flock.
    if (fd_ >= 0) close(fd_);
}

}  // namespace platform
