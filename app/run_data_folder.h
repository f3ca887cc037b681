#pragma once
// Where a run keeps its saved data and cache. A window run is the player's own game and keeps
// the player's folder. A headless or bot run would otherwise play on the player's saved game
// (spend the coins, fill the leaderboard, answer a rating dialog nobody saw), so unless a folder
// is given it gets a fresh temporary one, removed when the run ends. A run killed outright leaves
// its folder behind: the next unattended run removes those whose runs have ended.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace app {

class RunDataFolder {
public:
    enum class Kind { Given, Temporary, PlayersOwn };

    // `given`: the folder the command line names (empty: none). `unattended`: a headless or bot
    // run. Throws std::filesystem::filesystem_error when no temporary folder can be made.
    static RunDataFolder Choose(const std::filesystem::path& given, bool unattended);

    RunDataFolder(const RunDataFolder&) = delete;
    RunDataFolder& operator=(const RunDataFolder&) = delete;
    // Removes a temporary folder with everything in it.
    ~RunDataFolder();

    Kind kind() const { return kind_; }
    // The folder to point the data paths at; empty for the player's own (the default paths).
    const std::filesystem::path& path() const { return path_; }

    // The temporary folders' names: the prefix, then mkdtemp's six characters.
    static constexpr std::string_view kTemporaryPrefix = "level-eater-";
    static constexpr std::size_t kTemporarySuffixLength = 6;

    // Removes the temporary data folders in `parent` that this user's ended runs left behind.
    static void RemoveAbandoned(const std::filesystem::path& parent);

private:
    RunDataFolder(Kind kind, std::filesystem::path path) : kind_(kind), path_(std::move(path)) {}

    Kind kind_;
    std::filesystem::path path_;
};

}  // namespace app
