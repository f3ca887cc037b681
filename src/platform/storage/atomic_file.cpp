#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/storage/new_file.h"

namespace platform {
namespace {

std::error_code LastError() {
    return {errno, std::system_category()};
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
    // A partial left by a crash, or a file or link someone placed at its name, is removed rather
    // than written through: the bytes only ever go to a file this call created.
    if (unlink(partial.c_str()) != 0 && errno != ENOENT) return LastError();
    if (const std::error_code error = WriteNewFile(partial, bytes)) return error;
    if (rename(partial.c_str(), file.c_str()) != 0) {
        const std::error_code error = LastError();
        unlink(partial.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return {};
}

}  // namespace platform
