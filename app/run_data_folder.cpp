#include "app/run_data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/data_folder_lock.h"

namespace app {
namespace fs = std::filesystem;

namespace {

// A folder mkdtemp could have made for a run, owned by this user, and no link.
bool IsOwnTemporaryFolder(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    if (name.size() != RunDataFolder::kTemporaryPrefix.size() + RunDataFolder::kTemporarySuffixLength ||
        !name.starts_with(RunDataFolder::kTemporaryPrefix))
        return false;
    struct stat status {};
    return lstat(entry.path().c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid();
}

}  // namespace

void RunDataFolder::RemoveAbandoned(const fs::path& parent) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
        if (!IsOwnTemporaryFolder(entry) || !platform::DataFolderLock::Abandoned(entry.path())) continue;
        std::error_code removal;
        fs::remove_all(entry.path(), removal);
        if (removal)
            platform::LogWarning("cannot remove {}, left by a run that ended without removing it ({})",
                                 entry.path().string(), removal.message());
        else
            platform::LogInfo("removed {}, left by a run that ended without removing it",
                              entry.path().string());
    }
}

RunDataFolder RunDataFolder::Choose(const fs::path& given, bool unattended) {
    if (!given.empty()) return {Kind::Given, given};
    if (!unattended) return {Kind::PlayersOwn, {}};
    RemoveAbandoned(fs::temp_directory_path());
    std::string pattern = (fs::temp_directory_path() / std::string(kTemporaryPrefix)).string() +
                          std::string(kTemporarySuffixLength, 'X');
    if (!mkdtemp(pattern.data()))
        throw fs::filesystem_error("cannot make a temporary data folder", fs::path(pattern),
                                   std::error_code(errno, std::generic_category()));
    return {Kind::Temporary, fs::path(pattern)};
}

RunDataFolder::~RunDataFolder() {
    if (kind_ != Kind::Temporary) return;
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code error;
    fs::remove_all(path_, error);
    if (error)
        platform::LogWarning("cannot remove the temporary data folder {} ({})", path_.string(),
                             error.message());
}

}  // namespace app
