#include "app/run_data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/core/log.h"

namespace app {
namespace fs = std::filesystem;

RunDataFolder RunDataFolder::Choose(const fs::path& given, bool unattended) {
    if (!given.empty()) return {Kind::Given, given};
    if (!unattended) return {Kind::PlayersOwn, {}};
    std::string pattern = (fs::temp_directory_path() / "level-eater-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw fs::filesystem_error("cannot make a temporary data folder", fs::path(pattern),
                                   std::error_code(errno, std::generic_category()));
    return {Kind::Temporary, fs::path(pattern)};
}

RunDataFolder::~RunDataFolder() {
    if (kind_ != Kind::Temporary) return;
    std::error_code error;
    fs::remove_all(path_, error);
    if (error)
        platform::LogWarning("cannot remove the temporary data folder {} ({})", path_.string(),
                             error.message());
}

}  // namespace app
