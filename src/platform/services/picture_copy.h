#pragma once
// Keeping a copy of a shared picture in a folder of the player's. The copy's name is the game's
// own ("level-eater-<date>-<time>.png", then "-2", "-3", ... when that name is taken), never one a
// player typed, so the copy always lands directly in the folder. An existing file, or a link
// placed at the chosen name, is never written through or replaced. Any thread.
#include <chrono>
#include <filesystem>
#include <string>

namespace platform::services {

struct PictureCopy {
    std::filesystem::path file;  // where the copy went; empty on failure
    std::string error;           // why there is no copy; empty on success
    bool ok() const { return error.empty(); }
};

class PictureCopier {
public:
    // Names tried before giving up, for copies made within the same second.
    static constexpr int kMaxNamesTried = 100;
    static constexpr std::string_view kPrefix = "level-eater-";

    // Copies `source` into `folder` (made when missing), naming the copy after `takenAt` in local
    // time.
    static PictureCopy Copy(const std::filesystem::path& source, const std::filesystem::path& folder,
                            std::chrono::system_clock::time_point takenAt);
    // The name of the `attempt`-th try (1 first).
    static std::string FileName(std::chrono::system_clock::time_point takenAt, int attempt);
};

}  // namespace platform::services
