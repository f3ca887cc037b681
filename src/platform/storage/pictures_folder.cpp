#include "platform/storage/pictures_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"

namespace platform {
namespace {
constexpr std::string_view kVariable = "XDG_PICTURES_DIR";
constexpr std::string_view kHomePrefix = "$HOME";

std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path Home() {
    const std::string home = Environment("HOME");
    return home.empty() ? std::filesystem::path(".") : std::filesystem::path(home);
}

std::filesystem::path UserDirsFile() {
    const std::string config = Environment("XDG_CONFIG_HOME");
    const std::filesystem::path folder = config.empty() ? Home() / ".config" : std::filesystem::path(config);
    return folder / "user-dirs.dirs";
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}
}  // namespace

std::optional<std::filesystem::path> PicturesFolder::FromUserDirs(std::string_view contents,
                                                                  const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    while (!contents.empty()) {
        const auto end = contents.find('\n');
        std::string_view line = Trim(contents.substr(0, end));
        contents = end == std::string_view::npos ? std::string_view{} : contents.substr(end + 1);
        if (!line.starts_with(kVariable)) continue;
        line = Trim(line.substr(kVariable.size()));
        if (!line.starts_with('=')) continue;
        line = Trim(line.substr(1));
        // The value is written in double quotes: "$HOME/Pictures" or "/an/absolute/path".
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') continue;
        std::string_view value = line.substr(1, line.size() - 2);
        if (value.starts_with(kHomePrefix)) {
            std::string_view rest = value.substr(kHomePrefix.size());
            if (!rest.empty() && rest.front() != '/') continue;
            while (rest.starts_with('/')) rest.remove_prefix(1);
            found = rest.empty() ? home : home / std::string(rest);
        } else if (value.starts_with('/')) {
            found = std::filesystem::path(std::string(value));
        }
        // A later line overrides an earlier one, as the shell that reads the file would.
    }
    return found;
}

std::filesystem::path PicturesFolder::Path() {
    LE_ASSERT_MAIN_THREAD();
    if (!Override().empty()) return Override();
    // Only an absolute folder: a relative one would land wherever the game was started from.
    if (std::filesystem::path variable = Environment(kVariable.data()); variable.is_absolute())
        return variable;
    if (std::ifstream file(UserDirsFile()); file) {
        std::stringstream contents;
        contents << file.rdbuf();
        if (auto folder = FromUserDirs(contents.str(), Home())) return *folder;
    }
    return Home() / "Pictures";
}

void PicturesFolder::SetPath(std::filesystem::path folder) {
    LE_ASSERT_MAIN_THREAD();
    Override() = std::move(folder);
}

void PicturesFolder::Reset() {
    LE_ASSERT_MAIN_THREAD();
    Override().clear();
}

const ResetRegistration kReset{ResetStage::ClearState, &PicturesFolder::Reset};

}  // namespace platform
