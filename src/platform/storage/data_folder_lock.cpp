#include "platform/storage/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace platform {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / kFileName;
    // Never through a link: the holder writes its process id into the file.
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A read-only folder may still hold the lock file of an earlier run: an flock needs no writing.
    if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        LogInfo("The data folder {} cannot hold a lock file ({}); it is not guarded against a second copy",
                folder, std::strerror(errno));
        return DataFolderLock(-1);
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const std::string owner = fmt::format("{}\n", getpid());
        // Where the file cannot be written the folder is guarded all the same, only not claimed.
        if (ftruncate(fd, 0) == 0) (void)!pwrite(fd, owner.data(), owner.size(), 0);
        return DataFolderLock(fd);
    }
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

bool DataFolderLock::Abandoned(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    char text[32] = {};
    const ssize_t length = pread(fd, text, sizeof text - 1, 0);
    pid_t owner = 0;
    const bool named =
        length > 0 && std::from_chars(text, text + length, owner).ec == std::errc() && owner > 0;
    // The owner's death is the question; the lock, taken for a moment and let go, confirms no one
    // else took the folder over.
    const bool abandoned =
        named && kill(owner, 0) != 0 && errno == ESRCH && flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return abandoned;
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
