/*
 * Copies a picture by reading it whole into memory and writing those bytes under a name built from
 * the time it was taken. The source is read before the folder is made, so an unreadable source
 * leaves no empty folder behind. Copy then counts up the attempts and goes on to the next name
 * only when the writer answers EEXIST; any other error ends the copy with a message.
 */
#include "platform/services/picture_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace platform::services {
namespace {
constexpr mode_t kFileMode = 0644;

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Writes `bytes` into a file that must not exist yet. EEXIST when the name is taken (a link
// there included); any other failure removes what was written.
int WriteNewFile(const std::filesystem::path& file, const std::vector<char>& bytes) {
    // O_EXCL makes the check for the name and its creation one step, so of two copies racing for a
    // name only one gets it and the other sees EEXIST.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) return errno;
    std::size_t written = 0;
    int error = 0;
    // A write may take fewer bytes than it was given, so each round goes on from the count so far;
    // an interrupted call is simply repeated.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // A write error can surface as late as fsync or close, so both count as failures, and the
    // first error is the one kept.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(file.c_str());
    return error;
}
}  // namespace

std::string PictureCopier::FileName(std::chrono::system_clock::time_point takenAt, int attempt) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(takenAt);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. A picture taken at 09:05:07
    // gets a name ending in "-090507.png" on attempt 1 and "-090507-2.png" on attempt 2.
    const std::string stamp = fmt::format("{}{:04}{:02}{:02}-{:02}{:02}{:02}", kPrefix, local.tm_year + 1900,
                                          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return attempt <= 1 ? stamp + ".png" : fmt::format("{}-{}.png", stamp, attempt);
}

PictureCopy PictureCopier::Copy(const std::filesystem::path& source, const std::filesystem::path& folder,
                                std::chrono::system_clock::time_point takenAt) {
    std::ifstream in(source, std::ios::binary);
    if (!in) return {{}, fmt::format("cannot read {}", source.string())};
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {{}, fmt::format("cannot read {}", source.string())};

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {{}, fmt::format("cannot make the folder {} ({})", folder.string(), ec.message())};

    for (int attempt = 1; attempt <= kMaxNamesTried; ++attempt) {
        const std::filesystem::path file = folder / FileName(takenAt, attempt);
        const int error = WriteNewFile(file, bytes);
        if (error == 0) return {file, {}};
        if (error != EEXIST)
            return {{}, fmt::format("cannot write {} ({})", file.string(), ErrnoText(error))};
    }
    return {{}, fmt::format("no free name left in {}", folder.string())};
}

}  // namespace platform::services
