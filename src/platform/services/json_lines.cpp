#include "platform/services/json_lines.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/log.h"

namespace platform::services {
namespace {

constexpr mode_t kFileMode = 0644;

int OpenForAppending(const std::filesystem::path& file) {
    return open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode);
}

// Writes `line` at the end of the file; on a failure, what got written is cut off again.
std::error_code AppendWhole(int fd, off_t end, std::string_view line) {
    std::string_view rest = line;
    while (!rest.empty()) {
        const ssize_t written = write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const std::error_code error(written < 0 ? errno : ENOSPC, std::system_category());
            if (rest.size() != line.size()) (void)!ftruncate(fd, end);
            return error;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

}  // namespace

std::filesystem::path JsonLinesFile::previousPath() const {
    std::filesystem::path previous = path_;
    previous += ".1";
    return previous;
}

bool JsonLinesFile::Append(const nlohmann::ordered_json& record) {
    const std::string text = record.dump();
    std::lock_guard lock(mutex_);
    int fd = OpenForAppending(path_);
    struct stat status {};
    if (fd >= 0 && fstat(fd, &status) == 0 && status.st_size > 0 &&
        static_cast<std::uintmax_t>(status.st_size) + text.size() + 1 > largestBytes_) {
        close(fd);
        if (std::rename(path_.c_str(), previousPath().c_str()) != 0)
            LogWarning("could not move {} to {} ({})", path_.string(), previousPath().string(),
                       std::generic_category().message(errno));
        fd = OpenForAppending(path_);
        status = {};
        if (fd >= 0) fstat(fd, &status);
    }
    if (fd < 0) {
        LogWarning("could not write {} ({})", path_.string(), std::generic_category().message(errno));
        return false;
    }
    // A line a crash left without its end gets one, so the new record stands on a line of its own.
    char last = '\n';
    const bool unended = status.st_size > 0 && pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n';
    std::string line = unended ? "\n" : "";
    line += text;
    line += '\n';
    const std::error_code error = AppendWhole(fd, status.st_size, line);
    close(fd);
    if (error) {
        LogWarning("could not write {} ({})", path_.string(), error.message());
        return false;
    }
    return true;
}

std::string UtcTimestamp() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
}

}  // namespace platform::services
