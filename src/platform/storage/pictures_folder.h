#pragma once
// The player's pictures folder, where the share sheet keeps a copy of what was shared. A setting
// (SetPath) names it; otherwise it follows the desktop's own choice: XDG_PICTURES_DIR from the
// environment, else from the user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs, by default
// ~/.config/user-dirs.dirs), else ~/Pictures. The folder is not created here. Main thread only.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

class PicturesFolder {
public:
    static std::filesystem::path Path();
    // Empty: back to the desktop's choice.
    static void SetPath(std::filesystem::path folder);

    // The pictures folder a user-dirs file names (its XDG_PICTURES_DIR line, "$HOME" expanded),
    // none when it names none or only a relative path, which the file's format does not allow.
    static std::optional<std::filesystem::path> FromUserDirs(std::string_view contents,
                                                             const std::filesystem::path& home);

    static void Reset();
};

}  // namespace platform
