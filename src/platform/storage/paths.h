#pragma once
// Where the game keeps its data and cache. Defaults follow the XDG base directories
// ($XDG_DATA_HOME/level-eater, $XDG_CACHE_HOME/level-eater); an override (the --data-dir option,
// tests) puts both under one folder. Folders are created on first use.
#include <filesystem>

namespace platform {

class Paths {
public:
    static void SetDataDirOverride(std::filesystem::path dir);
    static std::filesystem::path DataFolder();
    // The temporary cache folder (share images and the like).
    static std::filesystem::path CacheFolder();
    // Back to the XDG folders.
    static void Reset();
};

}  // namespace platform
